// The contact parameters on a single-file base: a committed change of the prefix appends one
// "MP" command, an equal value appends nothing, and reopening replays it without appending.
#include "tests/support/store/AideStore.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetDonneeParametresBase.h"

namespace qv {
namespace test {
namespace {

// Checks how one contact parameter, the telephone prefix, gets into a single-file base and back
// out. TBaseContactStockee ties together the parameter object, a base without tables and the net
// base that stores the object under "CTCT". The test creates the file, switches command recording
// on, commits an equal prefix and then a different one, and compares the file's bytes after each
// commit. A second set of objects then opens the file read-only and must end with the new prefix
// while the bytes stay the same.
class TBaseContactEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

// The stored form of the contact parameters in this fixture: the prefix alone.
class TNetParametresContactEssai : public TNetParametresBase {
 public:
  using TNetParametresBase::TNetParametresBase;
  TParametresContact* Contact() const { return static_cast<TParametresContact*>(FParametres); }
  // The inherited part is written first and the prefix after it; Lire must take them in the same
  // order, or the prefix would be read from the wrong bytes.
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->EcrireChaine(Contact()->GetIndicatifTelephonique());
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    String LIndicatif;
    AFormatter->LireChaine(LIndicatif);
    Contact()->SetIndicatifTelephonique(LIndicatif);
  }
};

class TNetBaseContactEssai : public TNetBaseMonoFichier {
 public:
  // FContact is set only once the base constructor has returned, so InstancierNetDonnees, which
  // reads it, must run later than that.
  TNetBaseContactEssai(TBaseContactEssai* ABase, TParametresContact* AContact)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase),
        FContact(AContact) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  void InstancierNetDonnees() override {
    auto Donnee = std::make_unique<TNetDonneeParametresBase>(static_cast<TNetBase*>(this));
    Donnee->AjouterParametres(CreerPossede<TNetParametresContactEssai>(this, FContact, u"CTCT"));
    DeclarerParametres(std::move(Donnee));
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    // A non-zero verdict passes through unchanged. Only a 0 for code 1 becomes 1: code 2 with
    // verdict 0 stays 0.
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  TParametresContact* FContact;
};

struct TBaseContactStockee {
  std::unique_ptr<TParametresContact> FContact = CreerPossede<TParametresContact>();
  std::unique_ptr<TBaseContactEssai> FXi = TBaseXi::Creer<TBaseContactEssai>(0);
  // Declared last and so destroyed first, while the base and the contact it points to still exist.
  std::unique_ptr<TNetBaseContactEssai> FNet;
  TBaseContactStockee() {
    FContact->InitialiserValeurs();
    FNet.reset(Construire<TNetBaseContactEssai>(FXi.get(), FContact.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  void Changer(const String& AIndicatif) {
    TRef<ITransactionBase> T = FXi->DebuterTransaction(cModeTransactionNormal);
    FContact->SetIndicatifTelephonique(AIndicatif);
    T->Valider();
  }
};

class ParametresContactStockes : public StoreTest {};

TEST_F(ParametresContactStockes, UnChangementUneCommandeMPRejoueeSansRienEnregistrer) {
  const String Nom = FDossier.Fichier("contact.vlt");
  TBaseContactStockee Base;
  TRef<IErreur> Erreur;
  Base.FNet->Creer(Nom, {}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  Base.FNet->SetGenerationCommandes(true);
  Base.FNet->SetEcritureDirecteEtDiffusionActives(true);
  const TBytes Cree = LireOctetsFichier(Nom);

  Base.Changer(u"+33");
  EXPECT_EQ(LireOctetsFichier(Nom), Cree) << "an equal value records nothing";

  Base.Changer(u"+31");
  TOctets Corps;
  // "PARAMBASE" and "CTCT" lead to the declared stored form; the command then carries the
  // operation and the new value, with no trace of "+33".
  Corps.Chaine("MP").Chaine("PARAMBASE").Chaine("CTCT").Entier(TParametresContact::cOperationIndicatif).Entier(1);
  Corps.Chaine("").Chaine("TPARAMETRESTRING").Chaine("+31");
  TOctets Attendu;
  Attendu.FOctets = Cree;
  Attendu.Chaine("CMD").Section(Corps);
  const TBytes Apres = LireOctetsFichier(Nom);
  EXPECT_EQ(Apres, Attendu.FOctets);

  // This contact starts from its own initial values, so "+31" can come only from the file.
  TBaseContactStockee Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Relue.FNet->EstChargee());
  EXPECT_EQ(Relue.FContact->GetIndicatifTelephonique(), u"+31");
  EXPECT_EQ(LireOctetsFichier(Nom), Apres) << "a replay records no command";
}

}  // namespace
}  // namespace test
}  // namespace qv
