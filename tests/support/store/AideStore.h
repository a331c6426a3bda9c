// A small base for the store tests: a parameter file with two values, stored data holding
// integers, a command that appends one, a product formatter and its list, and a byte builder
// for the expected files.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/core/base/DossierTemporaire.h"
#include "core/ordres/Initialisation.h"
#include "core/base/Unicode.h"
#include "store/FournisseurFluxLecture.h"
#include "store/InitialisationStore.h"
#include "store/NetBase.h"
#include "store/NetDatabaseFormatter.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"
#include "store/NetParametresBase.h"
#include "store/NetXi.h"
#include "tables/ParametresBase.h"

namespace qv {
namespace test {

// A stored datum: a count then that many integers. It can be told to fail a step.
class TDonneeEssai : public TNetXi {
  QV_CLASSE(TDonneeEssai)
 public:
  TDonneeEssai(IInterface* AProprietaire, const String& ANom) : TNetXi(false, AProprietaire, ANom) {}

  void SerialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void SerialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void ApresDeserialisation(TRef<IErreur>& AErreur) override;
  void GetNomClasse(String& ANom) override { ANom = u"TXiEssai" + GetNom(); }
  void AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) override;
  void ActiverEnvoiPartiel() override { FJournal.push_back("envoi+"); }
  void DesactiverEnvoiPartiel() override { FJournal.push_back("envoi-"); }
  void EtatAjoute(Integer ABit) override { FJournal.push_back("+" + std::to_string(ABit)); }
  void EtatRetire(Integer ABit) override { FJournal.push_back("-" + std::to_string(ABit)); }

  std::vector<Integer> FValeurs;
  Integer FNombreAttendu = 0;
  // Steps that give an error ("entete", "contenu", "apres").
  std::set<std::string> FEchecs;
  std::vector<std::string> FJournal;
};

// Appends FValeur to its datum.
class TCommandeEssai : public TCommandeModification {
  QV_CLASSE(TCommandeEssai)
 public:
  explicit TCommandeEssai(bool ALiberationAutomatique, TCustomNetDonnee* ADonnee = nullptr, Integer AValeur = 0)
      : TCommandeModification(ALiberationAutomatique, ADonnee), FValeur(AValeur) {}
  void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  Integer FValeur;
};

// The parameters: a name and a number.
class TFichierParametresEssai : public TNetFichierParametres {
  QV_CLASSE(TFichierParametresEssai)
 public:
  TFichierParametresEssai(TNetBase* ABase, const TClasseFormatterBinaire& AClasse)
      : TNetFichierParametres(ABase, AClasse, u".vlt") {}
  static std::unique_ptr<TNetFichierParametres> Fabriquer(TNetBase* ABase, const TClasseFormatterBinaire& AClasse) {
    return CreerPossede<TFichierParametresEssai>(ABase, AClasse);
  }
  void LireParametres(IBinaryFormatter* AFormatter) override;
  void EcrireParametres(IBinaryFormatter* AFormatter) override;
  void Flush() override;

  String FEtablissement;
  Cardinal FAnnee = 0;
  bool FFlushRefuse = false;
};

// The product formatter: signature 2896 (bytes 50 0B), the single base file of this product.
class TClasseFormatterEssai : public TClasseNetDatabaseFormatter {
 public:
  static const TClasseFormatterEssai& Instance() {
    static const TClasseFormatterEssai& L = *new TClasseFormatterEssai;
    return L;
  }
  String NomClasse() const override { return u"TFormatterEssai"; }
  Word GetSignature() const override { return 2896; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
};

class TListeFormattersEssai : public TListeNetFormatterClass {
 protected:
  void DeclarerFormatters() override {
    FClasseEcriture = &TClasseFormatterEssai::Instance();
    FClassesDetection = {&TClasseFormatterEssai::Instance()};
  }
};

class TInstanciateurEssai : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
  QV_INTERFACES(TObjetInterfacable, IPersonnalisationNetBase)
 public:
  TInstanciateurEssai() : TObjetInterfacable(true) {}
  void SurVidage(TNetBase*) override { FJournal.push_back("SurVidage"); }
  void SurFinLecture(TNetBase*) override { FJournal.push_back("SurFinLecture"); }
  void SurFermeture(TNetBase*) override { FJournal.push_back("SurFermeture"); }
  void AvantFermeture(TNetBase*) override { FJournal.push_back("AvantFermeture"); }
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override {
    AListe = TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>());
  }
  bool NouvelIdentifiantSurCopie() override { return true; }
  std::vector<std::string> FJournal;
};

class TNotifiantEssai : public TNetNotifiantReseau {
 public:
  explicit TNotifiantEssai(std::vector<std::string>& AJournal) : TNetNotifiantReseau(20, 10, 0), FJournal(AJournal) {}
  void CommencerTraitementReseau() override { FJournal.push_back("Commencer"); }
  void TerminerTraitementReseau() override { FJournal.push_back("Terminer"); }

 private:
  std::vector<std::string>& FJournal;
};

// A single-file base of program version 21.0.0.15 ("VELTRAC") with the data "ELEVES" and
// "CLASSES" in its main file, and, from version 22, "NOTES" in a file ".not".
class TBaseEssai : public TNetBase {
 public:
  explicit TBaseEssai(TypeVersion AVersionProgramme = CreerVersion({21, 0, 0, 15}, u"VELTRAC"),
                      Integer ANumero = 0)
      : TBaseEssai(Construire<TInstanciateurEssai>(), std::move(AVersionProgramme), ANumero) {}
  TBaseEssai(TInstanciateurEssai* AInstanciateur, TypeVersion AVersionProgramme, Integer ANumero)
      : TNetBase(ANumero, &TFichierParametresEssai::Fabriquer, nullptr, AInstanciateur,
                 TClasseFormatterBinaire::DeBinaryFormatter(), 0, nullptr),
        FVersionProgramme(std::move(AVersionProgramme)),
        FInstanciateur(AInstanciateur) {}

  TypeVersion GetVersionProgramme() override { return FVersionProgramme; }
  void InstancierNetDonnees() override;

  TFichierParametresEssai* Parametres() const { return static_cast<TFichierParametresEssai*>(GetFichierParametres()); }
  TDonneeEssai* Donnee(const char16_t* ANom) { return static_cast<TDonneeEssai*>(TrouverNetDonnee(ANom)); }
  TNetFichier* Principal() const { return GetFichier(0); }

  TypeVersion FVersionProgramme;
  TInstanciateurEssai* FInstanciateur;
  bool FAvecNotes = false;
};

inline std::unique_ptr<TBaseEssai> NouvelleBase(TypeVersion AVersionProgramme = CreerVersion({21, 0, 0, 15}, u"VELTRAC"),
                                                bool AAvecNotes = false) {
  auto Base = CreerPossede<TBaseEssai>(AVersionProgramme);
  Base->FAvecNotes = AAvecNotes;
  Base->SetVersion(AVersionProgramme, true);
  return Base;
}

// Reads a base's main file as the server does: a memory copy through the open handle.
void LireFichierPrincipal(TNetBase& ABase, std::vector<String>* AListe, TRef<IErreur>& AErreur);

// The identifier of the bases BaseEcrite writes.
inline const String IdentifiantEssai = u"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";

// A base with its parameters ("Lycée Hoche", 2011) and two data (ELEVES 1 2 3, CLASSES 10),
// written whole to ANom, which stays open for writing.
std::unique_ptr<TBaseEssai> BaseEcrite(const String& ANom);
// Appends one command per (datum, value), in one append, inside a network request.
void AjouterCommandes(TBaseEssai& ABase, std::vector<std::pair<const char16_t*, Integer>> ACommandes);

TBytes LireOctetsFichier(const String& ANom);
void EcrireOctetsFichier(const String& ANom, const TBytes& AOctets);
// The message of an error and of each of its causes (inline: the benchmarks over a served base
// use it without the tests' helpers).
inline String MessagesErreur(IResultat* AErreur) {
  if (!AErreur) return {};
  String R = AErreur->GetMessage();
  for (const TRef<IResultat>& Enfant : AErreur->GetTousLesResultats()) R += u" | " + Enfant->GetMessage();
  return R;
}

// Builds expected bytes.
class TOctets {
 public:
  TOctets& Octet(Byte V) {
    FOctets.push_back(V);
    return *this;
  }
  TOctets& Mot(Word V) { return Octet(static_cast<Byte>(V)).Octet(static_cast<Byte>(V >> 8)); }
  TOctets& Entier(Cardinal V) {
    for (int I = 0; I < 4; ++I) Octet(static_cast<Byte>(V >> (8 * I)));
    return *this;
  }
  TOctets& Zeros(size_t N) {
    FOctets.insert(FOctets.end(), N, 0);
    return *this;
  }
  TOctets& Ascii(const std::string& S) {
    FOctets.insert(FOctets.end(), S.begin(), S.end());
    return *this;
  }
  // A formatter string: byte count then UTF-8.
  TOctets& Chaine(const std::string& S) { return Entier(static_cast<Cardinal>(S.size())).Ascii(S); }
  // A section size then its content.
  TOctets& Section(const TOctets& AContenu) {
    Entier(static_cast<Cardinal>(AContenu.FOctets.size()));
    FOctets.insert(FOctets.end(), AContenu.FOctets.begin(), AContenu.FOctets.end());
    return *this;
  }
  size_t Taille() const { return FOctets.size(); }
  TBytes FOctets;
};

// A parameter object of three values: changed together by operation 5 ("PL", "PA", "PF"); the
// label alone by operation 6 (one unnamed parameter, notified as "Libelle"); the year and the
// flag as a group by operation 7, each member only when it differs.
class TParametresSite : public TParametresBase {
  QV_CLASSE(TParametresSite)
 public:
  static constexpr Integer cOperationSite = 5;
  static constexpr Integer cOperationLibelle = 6;
  static constexpr Integer cOperationAnneeActif = 7;

  void InitialiserValeurs() override {
    FLibelle = u"Défaut";
    FAnnee = 2000;
    FActif = false;
  }
  // The three values travel together, each change carrying all three.
  void SetSite(const String& ALibelle, Integer AAnnee, Boolean AActif) {
    if (ALibelle == FLibelle && AAnnee == FAnnee && AActif == FActif) return;
    TParametresModification Parametres;
    Integer Nombre = 0;
    AjouterParametre(Parametres, CreerParametreString(ALibelle, u"PL"), Nombre);
    AjouterParametre(Parametres, CreerParametreInteger(AAnnee, u"PA"), Nombre);
    AjouterParametre(Parametres, CreerParametreBooleen(AActif, u"PF"), Nombre);
    ModifierGroupe(cOperationSite, Parametres, Nombre, 1, [&] {
      FLibelle = ALibelle;
      FAnnee = AAnnee;
      FActif = AActif;
    });
  }
  void SetLibelle(const String& ALibelle) {
    ModifierValeur(FLibelle, ALibelle, cOperationLibelle, &CreerParametreString, String(u"Libelle"));
  }
  void SetAnneeActif(Integer AAnnee, Boolean AActif) {
    TParametresModification Parametres;
    Integer Nombre = 0;
    if (AAnnee != FAnnee) AjouterParametre(Parametres, CreerParametreInteger(AAnnee, u"PA"), Nombre);
    if (AActif != FActif) AjouterParametre(Parametres, CreerParametreBooleen(AActif, u"PF"), Nombre);
    ModifierGroupe(cOperationAnneeActif, Parametres, Nombre, 1, [&] {
      FAnnee = AAnnee;
      FActif = AActif;
    });
  }
  std::span<const TOperationParametresBase> GetOperations() const override {
    static constexpr TOperationParametresBase cOperations[] = {
        {cOperationSite,
         [](TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
           static_cast<TParametresSite&>(AObjet).SetSite(AParametres.GetChaine(u"PL"), AParametres.GetInteger(u"PA"),
                                                         AParametres.GetBoolean(u"PF"));
         }},
        {cOperationLibelle,
         [](TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
           static_cast<TParametresSite&>(AObjet).SetLibelle(AParametres.GetChaine(u""));
         }},
        {cOperationAnneeActif, [](TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
           auto& Site = static_cast<TParametresSite&>(AObjet);
           Integer Annee = Site.FAnnee;
           Boolean Actif = Site.FActif;
           AParametres.TryGetInteger(u"PA", Annee);
           AParametres.TryGetBoolean(u"PF", Actif);
           Site.SetAnneeActif(Annee, Actif);
         }}};
    return cOperations;
  }
  std::tuple<String, Integer, Boolean> Etat() const { return {FLibelle, FAnnee, FActif}; }

  String FLibelle;
  Integer FAnnee = 0;
  Boolean FActif = false;
};

// Its stored form: the name, the label, the canary, the year and the flag.
class TNetParametresSite : public TNetParametresBase {
 public:
  using TNetParametresBase::TNetParametresBase;
  TParametresSite* Site() const { return static_cast<TParametresSite*>(FParametres); }
  void Ecrire(IFormatter* AFormatter) override {
    if (FEchecEcriture) throw EWriteError(u"disque plein");
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->EcrireChaine(Site()->FLibelle);
    EcrireCanari(AFormatter);
    AFormatter->EcrireInteger(Site()->FAnnee);
    AFormatter->EcrireBooleen(Site()->FActif);
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    AFormatter->LireChaine(Site()->FLibelle);
    VerifierCanari(AFormatter);
    AFormatter->LireInteger(Site()->FAnnee);
    AFormatter->LireBooleen(Site()->FActif);
  }
  bool FEchecEcriture = false;
};

class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
    DeclarerMetaInfoClasse<TCommandeEssai>();
  }
  DossierTemporaire FDossier;
};

}  // namespace test
}  // namespace qv
