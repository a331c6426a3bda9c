// The letter templates' and sent letters' services over a school base with its external files:
// a template's document stored, renamed, read back, restored from its original; a template's
// deletion that clears the records naming it and spares the built-in ones; a sent letter's
// document kept or deleted by the service's mode, the letters before a date, the names of letters
// without document, a deleted person's letters keeping his name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/serial/Resultat.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceLettreEnvoyee.h"
#include "school/services/communication/ServiceLettreType.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// Letter templates (genre 2, their originals in "originaux") and sent letters (genre 3).
class TConfigurationLettres : public TConfigurationFichierExterne {
 public:
  // Genre numbers 2 and 3 tie the files to their folders: with the root at "racine", a template
  // "a.rtf" is written in racine/lettres and a sent letter "l.rtf" in racine/envois. Genre 2 alone
  // is given a second folder, the one RestaurerLettreOriginale reads from.
  explicit TConfigurationLettres(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(2, u"lettres", u"originaux");
    AjouterGenre(3, u"envois");
  }
};

// The services a template's or a letter's deletion reaches, recording their calls; those of the
// absences and punishments also write the template given on their records.
#define QV_ENREGISTREUR_LETTRES_(I)                                                                 \
  class TEssai##I : public TServiceEnregistreur, public virtual I {                                 \
    QV_INTERFACES(TServiceEnregistreur, I)                                                          \
   public:                                                                                          \
    TEssai##I(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServiceEnregistreur(AListe, ABase) { \
      Recenser<I>(cMasqueServiceServeurSeul);                                                       \
    }                                                                                               \
    QV_METHODES_##I(QV_OPERATION_ENREGISTREE_)                                                      \
  };
// The list takes a macro S and applies it to each interface, so one list both defines the
// recording classes and, in the deletion test, creates one service of each. IServiceAbsenceEleve
// and IServicePunition stay out of it because classes derived from their recorders are created in
// their place; listed here, they would be registered twice.
#define QV_CASCADE_LETTRES_(S)                                                                      \
  S(IServiceAbsenceInternat) S(IServiceAbsenceRepas) S(IServiceMotifAbsenceEleve) S(IServiceMotifRetard) \
  S(IServiceNaturePunition) S(IServiceNatureSanction) S(IServiceRetard) S(IServiceSanction)         \
  S(IServiceSuiviAbsenceRetard) S(IServiceSuiviStage) S(IServiceCommunication) S(IServiceInfosDemandeRemplacement)
// Defines twelve classes named TEssai followed by the interface's name. Each registers itself in
// its constructor, for the server alone, so creating one is enough for a cascade to find it.
QV_CASCADE_LETTRES_(QV_ENREGISTREUR_LETTRES_)
QV_ENREGISTREUR_LETTRES_(IServiceAbsenceEleve)
QV_ENREGISTREUR_LETTRES_(IServicePunition)

class TAbsencesEssai : public TEssaiIServiceAbsenceEleve {
 public:
  using TEssaiIServiceAbsenceEleve::TEssaiIServiceAbsenceEleve;
  // The call is recorded before the records are written, so it shows in Appels() even if a write
  // fails. With L at 0 the write clears the field, and the deletion test reads that 0 back from
  // the table.
  TRef<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& A, Cardinal L, TypeOptionOperationTableau O) override {
    EnregistrerTableau(u"ModifierLettreTypeTableau", A, O);
    for (Cardinal N : A) ModifierChampVerifie(TableDeBase<TXiAbsenceEleve>(BaseXi()), N, &TypeAbsenceEleve::NumeroLettreType, L);
    return nullptr;
  }
  // An absence names a template in two separate fields, this one for the company. An absence
  // holding the same template in both therefore receives two calls, one per field, and neither
  // override touches the other's field.
  TRef<IResultat> ModifierLettreTypeEntrepriseTableau(const TCardinalDynArray& A, Cardinal L,
                                                      TypeOptionOperationTableau O) override {
    EnregistrerTableau(u"ModifierLettreTypeEntrepriseTableau", A, O);
    for (Cardinal N : A)
      ModifierChampVerifie(TableDeBase<TXiAbsenceEleve>(BaseXi()), N, &TypeAbsenceEleve::NumeroLettreTypeEntreprise, L);
    return nullptr;
  }
};
// A punishment has a single template field to clear here, so one override is enough and the
// deletion test expects exactly one call.
class TPunitionsEssai : public TEssaiIServicePunition {
 public:
  using TEssaiIServicePunition::TEssaiIServicePunition;
  TRef<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& A, Cardinal L, TypeOptionOperationTableau O) override {
    EnregistrerTableau(u"ModifierLettreTypeTableau", A, O);
    for (Cardinal N : A) ModifierChampVerifie(TableDeBase<TXiPunition>(BaseXi()), N, &TypePunition::NumeroLettreType, L);
    return nullptr;
  }
};

// The one message expected for every argument refused before anything is stored: an empty file
// name, a null stream, or a name that climbs out of its folder.
const String CContexteIncorrect = u"Contexte d'appel incorrect";

// The member order matters, since C++ destroys members in reverse: the services' references go
// first, then the environment, then the base they work on, and the temporary folder last, once
// nothing can write in it any more.
class ServicesLettres : public testing::Test {
 protected:
  // The configuration is put on the base's file table before any service exists, so that every
  // document of these tests lands under the temporary folder. The external files' service is then
  // created ahead of the two letter services, which store their documents as external files.
  ServicesLettres() {
    TInstanciateurConfigurationEssai::Installer<TConfigurationLettres>(*FBase->Table<TXiFichierExterne>(),
                                                                       FDossier.Texte("racine"));
    Creer<TServiceCPFichierExterne>(Liste(), nullptr, FBase.get());
    FModeles = Creer<TServiceLettreType>(Liste(), FBase.get());
    FEnvois = Creer<TServiceLettreEnvoyee>(Liste(), FBase.get());
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  TXiLettreType& Modeles() { return *FBase->Table<TXiLettreType>(); }
  TXiLettreEnvoyee& Envois() { return *FBase->Table<TXiLettreEnvoyee>(); }
  TXiFichierExterne& Fichiers() { return *FBase->Table<TXiFichierExterne>(); }
  // The position goes back to 0 after the write. Left at the end, a reader starting from the
  // current position would find no byte, and every document would be stored empty.
  static TFluxSerialisable Flux(const std::string& AContenu) {
    TFluxSerialisable F;
    F.Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
    F.SetPosition(0);
    return F;
  }
  // The name given serves both as file name and as title. An empty result from the services means
  // success, hence EXPECT_FALSE around the call; N keeps 0 if the creation gave no number.
  Cardinal Modele(const String& ANom, const std::string& AContenu = "modele") {
    TFluxSerialisable F = Flux(AContenu);
    Cardinal N = 0;
    EXPECT_FALSE(FModeles->Creer(ANom, &F, OCLT_Utilisateur, ANom, CM_Absence, 0, 0, 45000, GIM_Responsable, GIM_Eleve,
                                 false, TypeProduitsMessage{PQV_VELTRAC}, TypeOptionsVisibiliteMessage{}, N));
    return N;
  }
  // A letter needs neither template nor known recipient: 0 stands for none in both, while the
  // recipient's name is stored as text. The tests vary the date for the deletion by date and the
  // template for the cascade.
  Cardinal Envoi(const String& ANom, TDateTime ADate, Cardinal AModele = 0, Cardinal AResponsable = 0) {
    TFluxSerialisable F = Flux("envoi");
    Cardinal N = 0;
    EXPECT_FALSE(FEnvois->Creer(ANom, &F, GIM_Responsable, u"MARTIN Paul", AResponsable, GIM_Eleve, u"MARTIN Léa",
                                u"6A", 0, CM_Absence, ADate, u"Absence", AModele, 0, TypeMediaLettreEnvoyee{MLE_Lettre},
                                PQV_VELTRAC, N));
    return N;
  }
  // Reads through the service and not from the disk, so the file's article is used as well. This
  // has a side effect the first test relies on: a successful read marks the template's document
  // present.
  std::string Lu(Cardinal AModele) {
    TFluxSerialisable F;
    EXPECT_FALSE(FModeles->RecupererStreamFichier(AModele, &F));
    return std::string(F.Octets().begin(), F.Octets().end());
  }
  // Gives the text of the exception raised, or "(rien)" if none was. That marker lets a test
  // require some refusal without fixing its wording, by expecting anything but "(rien)". Only
  // Exception and its descendants are caught; another type passes through and fails the test.
  template <class F>
  static String Message(F&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(rien)";
  }

  DossierTemporaire FDossier;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServiceLettreType> FModeles;
  TRef<TServiceLettreEnvoyee> FEnvois;
  // Starts above the idents the tables hand out to the articles the services create, so that
  // articles written straight by ArticleEssai do not collide with them.
  Cardinal FIdent = 1000;
};

// Follows one template through its life: refused creations, storage, reading, renaming, then
// replacement of its content. The steps build on each other, so their order must stay.
TEST_F(ServicesLettres, UnModeleEtSonDocument) {
  TFluxSerialisable F = Flux("x");
  Cardinal N = 0;
  // This lambda hides the helper of the same name inside the test. It varies only the file name
  // and the stream, the two arguments whose refusal is checked, and turns the outcome into a text.
  const auto Creer = [&](const String& ANom, TFluxSerialisable* AFlux) {
    return Message([&] {
      FModeles->Creer(ANom, AFlux, OCLT_Utilisateur, u"L", CM_Absence, 0, 0, 0, GIM_Responsable, GIM_Eleve, false, {}, {}, N);
    });
  };
  EXPECT_EQ(Creer(u"", &F), CContexteIncorrect);
  EXPECT_EQ(Creer(u"a.rtf", nullptr), CContexteIncorrect);
  EXPECT_EQ(Creer(u"..\\..\\hors.rtf", &F), CContexteIncorrect);
  // A refused creation must leave neither the template's record nor an external file's article
  // behind, hence the two counts. The next creation then starts from empty tables.
  EXPECT_EQ(Modeles().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);

  const Cardinal M = Modele(u"absence.rtf", "premier");
  EXPECT_EQ(FDossier.Lire("racine/lettres/absence.rtf"), "premier");
  TypeLettreTypeCP L = Modeles().Lire(M);
  EXPECT_TRUE(L.FichierPresent);
  EXPECT_TRUE(L.EstExtrait);
  EXPECT_EQ(L.NumeroEntete, 0u);
  // The record keeps its enumerations as raw integers, so the expected values are converted before
  // they are compared.
  EXPECT_EQ(L._Categorie, Integer(CM_Absence));
  EXPECT_EQ(L._GenreDestinataire, Integer(GIM_Responsable));

  // A document the record says absent is marked present once read.
  EXPECT_FALSE(FModeles->ModifierFichierPresent(M, false));
  EXPECT_EQ(Lu(M), "premier");
  EXPECT_TRUE(Modeles().Lire(M).FichierPresent);

  // Renamed: the file, the title the name without its extension; a name out of the root changes
  // nothing.
  EXPECT_FALSE(FModeles->ModifierNomFichier(M, u"sous\\retard.rtf"));
  // A backslash in the name is a folder separator: "sous\retard.rtf" becomes the file retard.rtf
  // in a subfolder "sous", created by the renaming. The title keeps the backslash as written and
  // loses only the extension.
  EXPECT_EQ(FDossier.Lire("racine/lettres/sous/retard.rtf"), "premier");
  EXPECT_EQ(Modeles().Lire(M).Libelle, u"sous\\retard");
  // One step up is already too far. From racine/lettres, "..\x.rtf" would land in racine, still
  // inside the temporary folder but outside the genre's own one, and it is refused like the two
  // steps tried at creation.
  EXPECT_EQ(Message([&] { FModeles->ModifierNomFichier(M, u"..\\x.rtf"); }), CContexteIncorrect);
  EXPECT_EQ(Modeles().Lire(M).Libelle, u"sous\\retard");
  EXPECT_EQ(Message([&] { FModeles->ModifierStreamFichier(M, nullptr, false); }), CContexteIncorrect);
  TFluxSerialisable Deuxieme = Flux("deuxieme");
  EXPECT_FALSE(FModeles->ModifierEnregistrementStreamFichier(M, &Deuxieme));
  EXPECT_EQ(Lu(M), "deuxieme") << "the article's checksum follows the new content";
}

// The restoration meets its conditions one at a time: no folder of originals, a folder without the
// file, then the file itself. Each stage has its own message, so a user can tell a wrong
// installation from a single absent model.
TEST_F(ServicesLettres, LaLettreOriginaleRestaureeDepuisSonDossier) {
  const Cardinal M = Modele(u"convocation.rtf", "modifiee");
  EXPECT_EQ(Message([&] { FModeles->RestaurerLettreOriginale(M); }),
            u"Le répertoire contenant les lettres types originales n'existe pas.");
  fs::create_directories(FDossier.Chemin() / "racine/originaux");
  EXPECT_EQ(Message([&] { FModeles->RestaurerLettreOriginale(M); }),
            u"Le modèle original de la lettre type est introuvable sur le disque.");
  // The original is looked up under the template's own file name. Its content differs from the
  // stored "modifiee", so the comparisons below can only succeed if the file was really replaced.
  FDossier.Ecrire("racine/originaux/convocation.rtf", "originale");
  EXPECT_FALSE(FModeles->ModifierFichierPresent(M, false));
  EXPECT_FALSE(FModeles->RestaurerLettreOriginale(M));
  // The disk and the service are both checked: the first shows the copy was made, the second that
  // the file's article accepts the new content when it is read.
  EXPECT_EQ(FDossier.Lire("racine/lettres/convocation.rtf"), "originale");
  EXPECT_EQ(Lu(M), "originale");
  EXPECT_TRUE(Modeles().Lire(M).FichierPresent);
}

TEST_F(ServicesLettres, UnModeleSupprimeLibereCeuxQuiLeNomment) {
#define QV_CREER_ESSAI_(I) Creer<TEssai##I>(Liste(), FBase.get());
  // The creation macro ends with its own semicolon, so the list expands to twelve statements. The
  // references returned are dropped: the registration in the list keeps the services reachable, as
  // the search for IServiceRetard at the end shows.
  QV_CASCADE_LETTRES_(QV_CREER_ESSAI_)
#undef QV_CREER_ESSAI_
  const TRef<TAbsencesEssai> Absences = Creer<TAbsencesEssai>(Liste(), FBase.get());
  const TRef<TPunitionsEssai> Punitions = Creer<TPunitionsEssai>(Liste(), FBase.get());
  // A is the template to delete, Suivant names it as its follow-up, and Autre names itself. The
  // third is the control: a cascade clearing follow-up links without comparing them would clear
  // its link too.
  const Cardinal A = Modele(u"a.rtf"), Suivant = Modele(u"b.rtf"), Autre = Modele(u"c.rtf");
  // The follow-up is stored as an ident and not as an article number, hence the conversion by
  // IdentDeNumero.
  EXPECT_FALSE(FModeles->ModifierIdentLettreTypeSuivante(Suivant, Modeles().IdentDeNumero(A)));
  EXPECT_FALSE(FModeles->ModifierIdentLettreTypeSuivante(Autre, Modeles().IdentDeNumero(Autre)));
  const Cardinal Absence = ArticleEssai<TXiAbsenceEleve>(*FBase, FIdent, [&](TypeAbsenceEleve& X) {
    X.NumeroLettreType = A;
    X.NumeroLettreTypeEntreprise = A;
  });
  const Cardinal Punition = ArticleEssai<TXiPunition>(*FBase, FIdent, [&](TypePunition& X) { X.NumeroLettreType = A; });
  // The sent letter is made by the fixture's real service, so the cascade meets records held by
  // recording services and one held by a real service in the same deletion.
  const Cardinal Lettre = Envoi(u"l.rtf", 45000, A);

  EXPECT_FALSE(FModeles->Supprimer(A));
  EXPECT_FALSE(Modeles().ArticleExiste(A));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/lettres/a.rtf"));
  EXPECT_EQ(Modeles().Lire(Suivant).IdentLettreTypeSuivante, 0u) << "the follow-up link cleared";
  EXPECT_NE(Modeles().Lire(Autre).IdentLettreTypeSuivante, 0u);
  // Kept, without template.
  EXPECT_EQ(FBase->Table<TXiAbsenceEleve>()->Lire(Absence).NumeroLettreType, 0u);
  EXPECT_EQ(FBase->Table<TXiAbsenceEleve>()->Lire(Absence).NumeroLettreTypeEntreprise, 0u);
  EXPECT_EQ(FBase->Table<TXiPunition>()->Lire(Punition).NumeroLettreType, 0u);
  EXPECT_EQ(Envois().Lire(Lettre).NumeroLettreType, 0u);
  // The recorder keeps its parameters as doubles, so the option is converted too. A recorded array
  // call holds the article numbers followed by the option: here one absence, then the option.
  const double Continuer = OOT_ContinuerSiErreur;
  EXPECT_EQ(Absences->Appels(), (std::vector<TAppelEnregistre>{{u"ModifierLettreTypeTableau", {double(Absence), Continuer}},
                                                               {u"ModifierLettreTypeEntrepriseTableau", {double(Absence), Continuer}}}));
  EXPECT_EQ(Punitions->Appels().size(), 1u);
  // No other table names it: nothing asked of the others.
  EXPECT_TRUE(ServiceRecense<IServiceRetard>(Liste()) &&
              dynamic_cast<TServiceEnregistreur*>(ServiceRecense<IServiceRetard>(Liste()).get())->Appels().empty());
}

TEST_F(ServicesLettres, LesModelesPredefinisRestent) {
  const Cardinal Predefini = Modele(u"predefini.rtf"), A = Modele(u"a.rtf"), B = Modele(u"b.rtf");
  // Being in the initial articles is what protects a template. The protection acts in two ways:
  // deleting it by number raises, while the deletion of all passes over it and still succeeds.
  Modeles().AjouterArticleInitial(Predefini);
  EXPECT_EQ(Message([&] { FModeles->Supprimer(Predefini); }), u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_FALSE(FModeles->SupprimerToutes(OOT_ContinuerSiErreur)) << "the built-in one is not among them";
  EXPECT_EQ(Modeles().ListeNumeros(), TCardinalDynArray{Predefini});
  EXPECT_FALSE(Modeles().ArticleExiste(A) || Modeles().ArticleExiste(B));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "racine/lettres/predefini.rtf"));
}

TEST_F(ServicesLettres, LeModeDeSuppressionGardeOuOteLeDocument) {
  EXPECT_FALSE(FEnvois->ModeSuppressionFichierExterne()) << "off at the start";
  const Cardinal Garde = Envoi(u"garde.rtf", 45000);
  // The file's number is read before the deletion, because the letter's record that holds it is
  // gone afterwards.
  const Cardinal Fichier = Envois().Lire(Garde).NumeroFichierExterne;
  EXPECT_EQ(FDossier.Lire("racine/envois/garde.rtf"), "envoi");
  EXPECT_FALSE(FEnvois->Supprimer(Garde));
  EXPECT_FALSE(Envois().ArticleExiste(Garde));
  EXPECT_FALSE(Fichiers().ArticleExiste(Fichier)) << "its article goes";
  EXPECT_EQ(FDossier.Lire("racine/envois/garde.rtf"), "envoi") << "its file stays";

  // Precedent starts at the opposite of the answer expected, so the check proves that the service
  // wrote it. The same holds for the second change, where it enters as false and must come back
  // true.
  Boolean Precedent = true;
  EXPECT_FALSE(FEnvois->ChangeModeSuppressionFichierExterne(true, Precedent));
  EXPECT_FALSE(Precedent);
  const Cardinal Ote = Envoi(u"ote.rtf", 45000);
  EXPECT_FALSE(FEnvois->Supprimer(Ote));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/envois/ote.rtf"));
  EXPECT_FALSE(FEnvois->ChangeModeSuppressionFichierExterne(false, Precedent));
  EXPECT_TRUE(Precedent);

  // The stream is valid here, so the refusal can only come from the empty name.
  TFluxSerialisable F = Flux("x");
  Cardinal N = 0;
  EXPECT_EQ(Message([&] {
              FEnvois->Creer(u"", &F, GIM_Responsable, u"", 0, GIM_Eleve, u"", u"", 0, CM_Absence, 0, u"", 0, 0, {},
                             PQV_VELTRAC, N);
            }),
            CContexteIncorrect);
}

TEST_F(ServicesLettres, LesLettresAvantUneDate) {
  const Cardinal Ancienne = Envoi(u"a.rtf", 100), AuJour = Envoi(u"b.rtf", 200);
  // The same date is tried with two options to separate their outcomes when nothing is deleted:
  // the one returning successes gives a result object that is no error, the other gives no result
  // at all.
  EXPECT_FALSE(FEnvois->SupprimerToutesAvant(50, OOT_ContinuerSiErreurRetourSucces)
                   ->EstErreur());
  EXPECT_EQ(Envois().NombreArticles(), 2u) << "earlier than every letter: nothing";
  EXPECT_FALSE(FEnvois->SupprimerToutesAvant(50, OOT_ContinuerSiErreur)) << "and no result";
  // The limit is strict. With 200, the letter dated 100 goes because 100 is below 200, and the
  // letter dated 200 stays.
  EXPECT_FALSE(FEnvois->SupprimerToutesAvant(200, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Envois().ArticleExiste(Ancienne));
  EXPECT_TRUE(Envois().ArticleExiste(AuJour)) << "a letter of that very instant stays";
}

TEST_F(ServicesLettres, LesLettresSansDocumentSontNumerotees) {
  // The name is built from the letter's title, "Convocation", then "_SansFichier_" and a number
  // that grows with each such letter. Two letters alike in everything still get distinct file
  // articles.
  for (const char16_t* Attendu : {u"Convocation_SansFichier_1", u"Convocation_SansFichier_2"}) {
    Cardinal N = 0;
    EXPECT_FALSE(FEnvois->CreerSansFichier(GIM_Responsable, u"MARTIN Paul", 0, GIM_Eleve, u"MARTIN Léa", u"6A", 0,
                                           CM_Absence, 45000, u"Convocation", 0, TypeMediaLettreEnvoyee{MLE_Lettre},
                                           PQV_VELTRAC, N));
    // The letter has a file article even without a document. It carries the sent letters' genre
    // and a size of 0, and no file or folder is made on the disk for it.
    const TypeFichierExterne F = Fichiers().Lire(Envois().Lire(N).NumeroFichierExterne);
    EXPECT_EQ(F.CheminRelatif, Attendu);
    EXPECT_EQ(F.Genre, 3u);
    EXPECT_EQ(F.Taille, 0);
  }
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/envois"));
}

TEST_F(ServicesLettres, UnePersonneSupprimeeEtUneLettreSupprimee) {
  const TRef<TEssaiIServiceCommunication> Communications = Creer<TEssaiIServiceCommunication>(Liste(), FBase.get());
  const TRef<TEssaiIServiceInfosDemandeRemplacement> Demandes =
      Creer<TEssaiIServiceInfosDemandeRemplacement>(Liste(), FBase.get());
  const Cardinal Lettre = Envoi(u"l.rtf", 45000, 0, 0);
  TypeLettreEnvoyeeCP L = Envois().Lire(Lettre);
  // Number 7 belongs to no person made in this base, so it is written straight into the table
  // instead of going through the service.
  L.NumeroDestinataire = 7;
  Envois().ModifierArticleSansControle(Lettre, L);
  // The kind and the number must both match. The recipient is a GIM_Responsable with number 7, so
  // the deletion of a GIM_Eleve with the same number leaves the letter alone.
  FEnvois->GererSuppressionCibleOuDestinataire(GIM_Eleve, 7);
  EXPECT_EQ(Envois().Lire(Lettre).NumeroDestinataire, 7u) << "another kind of person";
  FEnvois->GererSuppressionCibleOuDestinataire(GIM_Responsable, 7);
  L = Envois().Lire(Lettre);
  EXPECT_EQ(L.NumeroDestinataire, 0u);
  EXPECT_EQ(L.NomDestinataire, u"MARTIN Paul") << "his name kept";

  const Cardinal Communication = ArticleEssai<TXiCommunication>(*FBase, FIdent, [&](TypeCommunication& C) {
    C.NumeroLettreEnvoyee = Lettre;
  });
  // The stand-in changes nothing: the communication still names the letter, whose deletion the
  // table then refuses, undone whole.
  EXPECT_NE(Message([&] { FEnvois->Supprimer(Lettre); }), u"(rien)");
  EXPECT_TRUE(Envois().ArticleExiste(Lettre));
  EXPECT_EQ(Communications->Appels(),
            (std::vector<TAppelEnregistre>{{u"SupprimerTableau", {double(Communication), double(OOT_ContinuerSiErreur)}}}));
  // No replacement request names the letter, so that service must not be called at all, not even
  // with an empty array.
  EXPECT_TRUE(Demandes->Appels().empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
