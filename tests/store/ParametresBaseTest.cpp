// Base parameter objects on a stored base: backups per transaction level and their rollback,
// the "MP" commands that their changes become (bytes, reading, replay), the stored name and
// the canary, and the base out of service.
#include <algorithm>

#include "core/serial/BinaryFormatter.h"
#include "core/serial/ParametreBooleen.h"
#include "core/serial/ParametreInteger.h"
#include "core/serial/ParametreString.h"
#include "store/CommandeModificationParametreBase.h"
#include "store/I_GestionNetModifParametreBase.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NetParametresBase.h"
#include "store/NetSessionDeTravail.h"

#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

// Runs a parameter object against a small in-memory base and checks what its setters leave behind:
// restored values, queued commands, written bytes and notifications. The object reports a change
// to its stored side, which takes backups in the open transaction levels and has the base make a
// command. That command waits in the current level, moves to the parent on commit and reaches the
// base's committed list from the outermost level; a rollback drops it. The fixture links object,
// stored side, datum and base in that order, and the last test uses an object with no store at
// all.
class TBaseTransEssai;

// One transaction level: its participants roll back or commit, its commands go to the
// parent or, outermost, to the base's committed list.
class TNiveauEssai : public TObjetInterfacable, public virtual ITransactionNetBase {
  QV_INTERFACES(TObjetInterfacable, ITransactionBase, ITransactionNetBase)
 public:
  explicit TNiveauEssai(TBaseTransEssai* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The outermost level is 0 and a nested one adds 1 to its parent's, so a level opened inside one
  // inner level answers 2.
  Integer Niveau() override { return FParent ? FParent->Niveau() + 1 : 0; }
  void Annuler() override;
  void Valider() override;
  TRef<ITransactionBase> DebuterSousTransaction(Integer AMode) override;
  void AjouterInfosSupplementaires(std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override {
    for (auto& Infos : AInfos) FInfos.push_back(std::move(Infos));
  }
  // The first entry with this name wins. The pointer is borrowed from FInfos, so it must not be
  // kept after the level is gone; an unknown name gives nullptr.
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const String& ANom) override {
    for (auto& Infos : FInfos)
      if (Infos->FNom == ANom) return Infos.get();
    return nullptr;
  }
  TRef<ITransactionBase> GetParent() override { return FParent; }
  bool EstSimulation() override { return false; }
  void AjouterCommandes(TListeCommandes ACommandes) override {
    for (auto& Commande : ACommandes) FCommandes.push_back(std::move(Commande));
  }
  // The cast is unchecked: it relies on DebuterTransaction having registered a
  // TInfosRollbackParametresBase under this name.
  TInfosRollbackParametresBase* Rollback() {
    return static_cast<TInfosRollbackParametresBase*>(GetInfosSupplementaires(cNomInfosRollbackParametresBase));
  }

  TBaseTransEssai* FBase;
  // An inner level holds its parent, while the parent knows nothing of the inner one, so the
  // references form no cycle.
  TRef<ITransactionBase> FParent;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
  std::vector<TCommandeModificationPossedee> FCommandes;
};

// A stored base with the transaction manager, the command maker and the work session that the
// parameter objects use, and its datum "PARAMBASE".
class TBaseTransEssai : public TBaseEssai,
                        public virtual IBaseTrans,
                        public virtual IGestionNetModifParametreBase,
                        public virtual ISessionDeTravail {
  QV_INTERFACES(TBaseEssai, IBaseTrans, IGestionNetModifParametreBase, ISessionDeTravail)
 public:
  TBaseTransEssai() : FDonnee(std::make_unique<TNetDonneeParametresBase>(static_cast<TNetBase*>(this))) {
    // CreerCommandeModification tests both switches, so they start on; a test that wants the base
    // out of service turns the second one off.
    SetGenerationCommandes(true);
    SetEcritureDirecteEtDiffusionActives(true);
  }
  // Serves outermost and nested levels alike: the new level takes the current one as parent, or
  // null when none is open, and then becomes current itself. Its rollback participant works on the
  // datum's dictionary, which is how it finds the objects to restore.
  TRef<ITransactionBase> DebuterTransaction(Integer) override {
    TRef<TNiveauEssai> Niveau = qv::Creer<TNiveauEssai>(this);
    // Must come before FCourante is replaced below, or the level would become its own parent.
    Niveau->FParent = FCourante;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
    Infos.push_back(std::make_unique<TInfosRollbackParametresBase>(&FDonnee->GetDictionnaire()));
    Niveau->AjouterInfosSupplementaires(std::move(Infos));
    FCourante = Niveau;
    return Niveau;
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  void SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) override {
    FCourante = Supports<ITransactionNetBase>(ATransaction);
  }
  bool EstEnSimulation() override { return false; }
  void CreerCommandeModification(const String& ANom, Integer AOperation,
                                 TTableauOuvert<TRef<ICustomParametre>> AParametres, bool AForce) override {
    // AForce overrides the out-of-service switch alone; with command generation off, nothing is
    // made even when forced.
    if (!GetGenerationCommandes() || !(EcritureDirecteEtDiffusionActives() || AForce)) return;
    TCommandeModificationPossedee Commande(
        Construire<TCommandeModificationParametreBase>(false, FDonnee.get(), ANom, AOperation, AParametres));
    // Inside a transaction the command waits in the current level and can still be dropped by a
    // rollback. Outside, it counts as committed at once.
    if (FCourante) {
      TListeCommandes Liste;
      Liste.push_back(std::move(Commande));
      FCourante->AjouterCommandes(std::move(Liste));
    } else
      FCommises.push_back(std::move(Commande));
  }
  // Does not lower the counter, so FSessionOuverte is the total number of openings and a test can
  // still read it after the session was closed.
  void Fermer() override {}
  void Ouvrir() override { ++FSessionOuverte; }
  bool EstOuverte() override { return FSessionOuverte > 0; }

  // ITransactionNetBase is a virtual base, from which static_cast cannot go down to the class. The
  // dynamic_cast crosses to TObjetInterfacable first, an ordinary base that static_cast accepts.
  // With no open level the result is null.
  TNiveauEssai* Courant() const { return static_cast<TNiveauEssai*>(dynamic_cast<TObjetInterfacable*>(FCourante.get())); }

  // Declared ahead of the levels and commands below, so it is destroyed after them; both were
  // built with pointers into it.
  std::unique_ptr<TNetDonneeParametresBase> FDonnee;
  TRef<ITransactionNetBase> FCourante;
  std::vector<TCommandeModificationPossedee> FCommises;
  Integer FSessionOuverte = 0;
};

// Values are restored and this level's own commands dropped; those already queued in the parent
// stay.
void TNiveauEssai::Annuler() {
  for (auto& Infos : FInfos) Infos->Rollback();
  FCommandes.clear();
  // Kept last because it releases the base's reference to this level, which may be the last one if
  // the caller holds none.
  FBase->SetTransactionCourante(Supports<ITransactionNetBase>(FParent));
}

void TNiveauEssai::Valider() {
  for (auto& Infos : FInfos) Infos->Commit();
  // A null parent marks the outermost level, whose commands leave the transaction for the base's
  // committed list.
  if (TRef<ITransactionNetBase> Parent = Supports<ITransactionNetBase>(FParent)) {
    Parent->AjouterCommandes(std::move(FCommandes));
  } else {
    for (auto& Commande : FCommandes) FBase->FCommises.push_back(std::move(Commande));
  }
  FCommandes.clear();
  FBase->SetTransactionCourante(Supports<ITransactionNetBase>(FParent));
}

// The parent will be the base's current level, not necessarily this one, so call it on the level
// that is current.
TRef<ITransactionBase> TNiveauEssai::DebuterSousTransaction(Integer AMode) { return FBase->DebuterTransaction(AMode); }

using TEtat = std::tuple<String, Integer, Boolean>;

class ParametresBase : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FSite = CreerPossede<TParametresSite>();
    FSite->InitialiserValeurs();
    FBase = CreerPossede<TBaseTransEssai>();
    auto Net = CreerPossede<TNetParametresSite>(FBase.get(), FSite.get(), u"SITE");
    // The plain pointer is taken before the move below hands ownership to the datum; afterwards
    // Net is empty.
    FNet = Net.get();
    FBase->FDonnee->AjouterParametres(std::move(Net));
  }
  void TearDown() override {
    // Drops a level a test may have left open while the datum its participant points into still
    // exists.
    FBase->FCourante = nullptr;
    FBase.reset();
  }

  // The bytes of a command written in the base file's form, UTF-8.
  static TBytes OctetsCommande(TCommandeModification* ACommande) {
    auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
    ACommande->EcrireFichierCommandes(Formatter.get(), &TFSFichierCommandes::Instance());
    return static_cast<TMemoryStream*>(Formatter->GetFlux())->Octets();
  }

  std::unique_ptr<TParametresSite> FSite;  // outlives its stored side
  std::unique_ptr<TBaseTransEssai> FBase;
  // Borrowed from the datum, so it dangles once TearDown has destroyed the base.
  TNetParametresSite* FNet = nullptr;
};

TEST_F(ParametresBase, EachLevelRestoresTheStateItFirstSawAndChangesBecomeCommands) {
  EXPECT_EQ(FSite->GetPersistance().get(), static_cast<IPersistanceParametresBase*>(FNet));
  TRef<ITransactionBase> Externe = FBase->DebuterTransaction(cModeTransactionNormal);
  FSite->SetSite(u"A", 2001, true);
  FSite->SetSite(u"B", 2002, true);  // the level keeps its first backup
  TRef<ITransactionBase> Interne = Externe->DebuterSousTransaction(cModeTransactionNormal);
  FSite->SetSite(u"C", 2003, false);
  EXPECT_TRUE(static_cast<TNiveauEssai*>(dynamic_cast<TObjetInterfacable*>(Interne.get()))->Rollback()->AUneSauvegarde(u"SITE"));
  // The inner level's backup was taken just before C, so undoing it gives B and not the default.
  Interne->Annuler();
  EXPECT_EQ(FSite->Etat(), TEtat(u"B", 2002, true));
  EXPECT_EQ(FBase->Courant()->FCommandes.size(), 2u);  // the inner level's command went with it

  Interne = Externe->DebuterSousTransaction(cModeTransactionNormal);
  FSite->SetSite(u"D", 2004, false);
  Interne->Valider();
  // Two commands from A and B, plus D's, which moved up when the inner level committed: 3.
  EXPECT_EQ(FBase->Courant()->FCommandes.size(), 3u);
  // The outer level goes back to its own first backup, taken before A, even though the inner level
  // had already committed D.
  Externe->Annuler();
  EXPECT_EQ(FSite->Etat(), TEtat(u"Défaut", 2000, false));
  EXPECT_TRUE(FBase->FCommises.empty());

  // An inner level alone gives every open level a backup: committing both keeps the change.
  Externe = FBase->DebuterTransaction(cModeTransactionNormal);
  Interne = Externe->DebuterSousTransaction(cModeTransactionNormal);
  FSite->SetSite(u"E", 2005, true);
  // No change was made while the outer level was current, yet it needs this backup: once the inner
  // level has committed, a rollback of the outer one could restore from nothing else.
  EXPECT_TRUE(static_cast<TNiveauEssai*>(dynamic_cast<TObjetInterfacable*>(Externe.get()))->Rollback()->AUneSauvegarde(u"SITE"));
  Interne->Valider();
  Externe->Valider();
  EXPECT_EQ(FSite->Etat(), TEtat(u"E", 2005, true));
  ASSERT_EQ(FBase->FCommises.size(), 1u);
  auto* Commande = static_cast<TCommandeModificationParametreBase*>(FBase->FCommises[0].get());
  EXPECT_EQ(Commande->GetNomParametres(), u"SITE");
  EXPECT_EQ(Commande->GetOperation(), TParametresSite::cOperationSite);
  TOctets Corps;
  // Datum name, object name, operation 5 and the count 3 come first, then for each parameter its
  // name, its class name and its value.
  Corps.Chaine("PARAMBASE").Chaine("SITE").Entier(5).Entier(3);
  Corps.Chaine("PA").Chaine("TPARAMETREINTEGER").Entier(2005);
  Corps.Chaine("PF").Chaine("TPARAMETREBOOLEEN").Octet(1);
  Corps.Chaine("PL").Chaine("TPARAMETRESTRING").Chaine("E");
  EXPECT_EQ(OctetsCommande(Commande), Corps.FOctets);
}

TEST_F(ParametresBase, ABackupThatCannotBeWrittenRefusesTheChange) {
  TRef<ITransactionBase> Niveau = FBase->DebuterTransaction(cModeTransactionNormal);
  // Makes the stored side fail while writing the backup. The setter must then throw before
  // touching the value, as a change without a backup could not be undone.
  FNet->FEchecEcriture = true;
  EXPECT_THROW(FSite->SetSite(u"A", 2001, true), EWriteError);
  EXPECT_EQ(FSite->Etat(), TEtat(u"Défaut", 2000, false));
  EXPECT_FALSE(FBase->Courant()->Rollback()->AUneSauvegarde(u"SITE"));
  EXPECT_TRUE(FBase->Courant()->FCommandes.empty());
  FNet->FEchecEcriture = false;
  // The failed attempt must leave no trace in the level: this change takes a fresh backup, and the
  // rollback below finds the default state in it.
  FSite->SetSite(u"B", 2002, true);
  Niveau->Annuler();
  EXPECT_EQ(FSite->Etat(), TEtat(u"Défaut", 2000, false));
}

TEST_F(ParametresBase, TheMPBodyIsWrittenAsItsTableSaysWhateverTheOrderOfItsParameters) {
  auto Libelle = TParametresBase::CreerParametreString(u"Lycée", u"PL");
  auto Annee = TParametresBase::CreerParametreInteger(2011, u"PA");
  auto Actif = TParametresBase::CreerParametreBooleen(true, u"PF");
  TCommandeModificationPossedee Commande(
      Construire<TCommandeModificationParametreBase>(false, FBase->FDonnee.get(), u"SITE", 5, TParametresModification{Libelle, Annee, Actif}));
  // Same three parameters in another order; both commands must give identical bytes, in the order
  // PA, PF, PL.
  TCommandeModificationPossedee Autre(
      Construire<TCommandeModificationParametreBase>(false, FBase->FDonnee.get(), u"SITE", 5, TParametresModification{Actif, Libelle, Annee}));

  TOctets Attendu;
  Attendu.Chaine("PARAMBASE").Chaine("SITE").Entier(5).Entier(3);
  Attendu.Chaine("PA").Chaine("TPARAMETREINTEGER").Entier(2011);
  Attendu.Chaine("PF").Chaine("TPARAMETREBOOLEEN").Octet(1);
  // The literal is split because a hexadecimal escape takes as many hex digits as follow: unsplit,
  // the final e would be read as part of \xA9.
  Attendu.Chaine("PL").Chaine("TPARAMETRESTRING").Chaine("Lyc\xC3\xA9" "e");
  EXPECT_EQ(OctetsCommande(Commande.get()), Attendu.FOctets);
  EXPECT_EQ(OctetsCommande(Autre.get()), Attendu.FOctets);
  EXPECT_EQ(TCommandeModificationParametreBase::GetMetaInfoMP()->GetNom(), u"MP");
  // Looking up the alias by name must give the very object the command reports, hence the
  // comparison of pointers.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"MP").get(), Commande->GetMetaInfoAlias().get());

  // Read back and replayed on the datum, it changes the parameter object of its name.
  auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Lecteur->GetFlux()->Write(Attendu.FOctets.data(), static_cast<Integer>(Attendu.Taille()));
  // Writing leaves the position at the end, so it is put back to the start for reading.
  Lecteur->GetFlux()->SetPosition(0);
  TCommandeModificationPossedee Lue(Construire<TCommandeModificationParametreBase>(false));
  Lue->LireFichierCommandes(Lecteur.get(), &TFSFichierCommandes::Instance());
  auto* MP = static_cast<TCommandeModificationParametreBase*>(Lue.get());
  EXPECT_EQ(MP->GetNomNetDonnee(), u"PARAMBASE");
  EXPECT_EQ(MP->GetParametres().GetParametre(u"PF")->GetNom(), u"PF");
  TRef<IErreur> Erreur;
  FBase->FDonnee->AppliquerCommande(Lue.get(), Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(FSite->Etat(), TEtat(u"Lycée", 2011, true));
}

TEST_F(ParametresBase, ReplayIgnoresUnknownNamesAndAMissingParameterIsAReadError) {
  TCommandeModificationPossedee Inconnue(
      Construire<TCommandeModificationParametreBase>(false, FBase->FDonnee.get(), u"ANNEE", 5, TParametresModification{}));
  TRef<IErreur> Erreur;
  // The datum holds no object named ANNEE; the command is skipped and no error is reported.
  Inconnue->Traiter(Erreur);
  EXPECT_FALSE(Erreur);

  // Operation 5 needs PA, PF and PL, and PL alone is given.
  TCommandeModificationPossedee Incomplete(Construire<TCommandeModificationParametreBase>(
      false, FBase->FDonnee.get(), u"SITE", 5, TParametresModification{TParametresBase::CreerParametreString(u"X", u"PL")}));
  try {
    Incomplete->Traiter(Erreur);
    FAIL();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Nom de paramètres inconnu");
  }
  // X was not applied even in part, so the parameters must all be found before the object changes.
  EXPECT_EQ(FSite->Etat(), TEtat(u"Défaut", 2000, false));
}

TEST_F(ParametresBase, ACommandWithMoreParametersThanItsBytesIsRefusedBeforeAllocating) {
  TOctets Octets;
  // The count announces 2147483647 parameters, but the bytes stop after the first name.
  Octets.Chaine("PARAMBASE").Chaine("SITE").Entier(5).Entier(0x7FFFFFFF).Chaine("PA");
  auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Lecteur->GetFlux()->Write(Octets.FOctets.data(), static_cast<Integer>(Octets.Taille()));
  Lecteur->GetFlux()->SetPosition(0);
  TCommandeModificationPossedee Lue(Construire<TCommandeModificationParametreBase>(false));
  EXPECT_THROW(Lue->LireFichierCommandes(Lecteur.get(), &TFSFichierCommandes::Instance()), Exception);

  // An object that is not a parameter.
  TOctets Autre;
  // The count is right this time, but NIL stands where the parameter's class name belongs.
  Autre.Chaine("PARAMBASE").Chaine("SITE").Entier(5).Entier(1).Chaine("PA").Chaine("NIL");
  auto Lecteur2 = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Lecteur2->GetFlux()->Write(Autre.FOctets.data(), static_cast<Integer>(Autre.Taille()));
  Lecteur2->GetFlux()->SetPosition(0);
  EXPECT_THROW(Lue->LireFichierCommandes(Lecteur2.get(), &TFSFichierCommandes::Instance()), EExceptionLectureFichier);
}

TEST_F(ParametresBase, StoredNameAndCanaryDetectAMisalignedReader) {
  auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  TNetParametresBase::EcrireCanari(Formatter.get());
  // These four bytes are what the cases below write as the integer 0xFFEFCDAB, whose lowest byte
  // AB comes first.
  EXPECT_EQ(static_cast<TMemoryStream*>(Formatter->GetFlux())->Octets(), (TBytes{0xAB, 0xCD, 0xEF, 0xFF}));

  struct TCas {
    TOctets Octets;
    const char16_t* Erreur;  // nullptr: accepted
  };
  // Name, label, canary, year, flag. The lower-case "site" is accepted, so the name's case does
  // not matter. The third canary differs by one in its lowest byte; the last stops after two of
  // its four bytes and must give the canary error, not a plain end-of-stream one.
  const std::vector<TCas> Cas = {
      {TOctets().Chaine("site").Chaine("L").Entier(0xFFEFCDAB).Entier(1999).Octet(1), nullptr},
      {TOctets().Chaine("ANNEE").Chaine("L").Entier(0xFFEFCDAB).Entier(1999).Octet(1),
       u"Nom de paramètres de base incorrect (décalage ?)"},
      {TOctets().Chaine("SITE").Chaine("L").Entier(0xFFEFCDAC).Entier(1999).Octet(1), u"Canary non vérifié (décalage ?)"},
      {TOctets().Chaine("SITE").Chaine("L").Octet(0xAB).Octet(0xCD), u"Canary non vérifié (décalage ?)"},
  };
  for (const TCas& C : Cas) {
    auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), false);
    Lecteur->GetFlux()->Write(C.Octets.FOctets.data(), static_cast<Integer>(C.Octets.Taille()));
    Lecteur->GetFlux()->SetPosition(0);
    if (!C.Erreur) {
      FNet->Lire(Lecteur.get());
      EXPECT_EQ(FSite->Etat(), TEtat(u"L", 1999, true));
      continue;
    }
    // Caught by hand rather than with EXPECT_THROW because the message tells the wrong name from
    // the wrong canary.
    try {
      FNet->Lire(Lecteur.get());
      ADD_FAILURE() << StringVersUtf8(C.Erreur);
    } catch (const EExceptionLectureFichier& E) {
      EXPECT_EQ(E.Message(), C.Erreur);
    }
  }
}

TEST_F(ParametresBase, OutOfServiceOrWithoutStoreAChangeMakesNoCommand) {
  FBase->SetEcritureDirecteEtDiffusionActives(false);
  FSite->SetSite(u"A", 2001, true);
  EXPECT_TRUE(FBase->FCommises.empty());
  EXPECT_EQ(FBase->FSessionOuverte, 0);  // not loaded: nothing to save
  FBase->AjouterEtat(EB_Chargee);
  FSite->SetSite(u"B", 2002, true);
  EXPECT_TRUE(FBase->FCommises.empty());
  // Out of service, a change on a loaded base opens the work session instead of making a command.
  EXPECT_EQ(FBase->FSessionOuverte, 1);
  EXPECT_EQ(FSite->Etat(), TEtat(u"B", 2002, true));

  // In service, outside transactions, the command is handed over at once.
  FBase->SetEcritureDirecteEtDiffusionActives(true);
  FSite->SetSite(u"C", 2003, true);
  // FCourante is null here, so the command goes straight to the committed list.
  EXPECT_EQ(FBase->FCommises.size(), 1u);

  // No store: no persistence, the change applies alone.
  auto Seul = CreerPossede<TParametresSite>();
  Seul->SetSite(u"D", 2004, false);
  EXPECT_EQ(Seul->Etat(), TEtat(u"D", 2004, false));
  EXPECT_TRUE(Seul->ModificationHorsService());
  // A stored side without base store: out of service, no backup, no command.
  auto NetSeul = CreerPossede<TNetParametresSite>(nullptr, Seul.get(), u"SITE");
  EXPECT_TRUE(Seul->ModificationHorsService());
  Seul->SetSite(u"E", 2005, false);
  // Still the one command made for C above.
  EXPECT_EQ(FBase->FCommises.size(), 1u);
  // Destroying the stored side must detach it, or the object would keep a pointer to freed memory.
  NetSeul.reset();
  EXPECT_FALSE(Seul->GetPersistance());
}

// Without persistence a setter changes the value alone; a setter that names a notification
// raises "PARAMBASE", the class name, "ApresModification" and that name with the changed
// field's address, once per change.
TEST(ParametresBaseSeul, LeSetteurNotifieApresLeChangementEtRienPourUneValeurEgale) {
  auto Seul = CreerPossede<TParametresSite>();
  Seul->InitialiserValeurs();
  TPublisherParametresBase Publisher;
  Seul->SetPublisher(&Publisher);
  struct TEcouteur {
    // Receives the part of the event that follows the subscribed path: the subscription names two
    // elements of four, so the two others arrive here.
    void Entendre(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
      FSousChemins.push_back(AEvenement);
      FArgs.push_back(AArg);
    }
    std::vector<TStringDynArray> FSousChemins;
    std::vector<void*> FArgs;
  } Ecouteur;
  const TypeCallbackNotification Callback(&Ecouteur, &TEcouteur::Entendre);
  ASSERT_TRUE(Publisher.Abonner({u"PARAMBASE", u"TParametresSite"}, Callback));

  Seul->SetLibelle(u"Hoche");
  // The same value again changes nothing and must raise no second event.
  Seul->SetLibelle(u"Hoche");
  Seul->SetAnneeActif(2001, true);  // names no notification
  EXPECT_EQ(Seul->Etat(), TEtat(u"Hoche", 2001, true));
  ASSERT_EQ(Ecouteur.FSousChemins.size(), 1u);
  EXPECT_EQ(Ecouteur.FSousChemins[0], (TStringDynArray{u"ApresModification", u"Libelle"}));
  // The argument is the field's own address, not a copy's, so a listener can read the new value
  // through it.
  EXPECT_EQ(Ecouteur.FArgs[0], &Seul->FLibelle);
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(TParametresSite::Classe(), cNotifApresModification,
                                                             u"Libelle"),
            (TStringDynArray{u"PARAMBASE", u"TParametresSite", u"ApresModification", u"Libelle"}));
  EXPECT_FALSE(Seul->GetPersistance());
}

}  // namespace
}  // namespace test
}  // namespace qv
