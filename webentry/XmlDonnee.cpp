/*
 * Builds the readers that translate between XML elements and article numbers of the base's tables,
 * and picks the right one for a given kind. The constructor of TXmlDonnee first creates one reader
 * per table from the list QV_LECTEURS_XML_DONNEE, each with a label function and an optional
 * index, then composite readers that borrow them, and finally a dictionary from resource kind to
 * reader. GetNumeroEtGenre and CreerNoeudParGenre go through that dictionary, the first to read a
 * reference, the second to write one. The composites choose by other means: the class or group
 * reader by the kind in the element, the user and member readers by the web space. FLecteurs owns
 * the table readers; the other pointers to them are borrowed.
 */
#include "webentry/XmlDonnee.h"

#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/RequetesVisu_Service.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"
#include "tables/IndexXi.h"
#include "tables/XiCS.h"

namespace qv {

// AUtilitaire and ALibelle may both be null: the first is given only to the readers that need it,
// and a null label function means the table has no label to show.
TXmlUtilitaireXiVlt::TXmlUtilitaireXiVlt(TBaseXiVlt* ABaseXi, TXiClientServeur_* AXi, TIndexXi* AIndex,
                                         TXmlUtilitaireProduit* AUtilitaire, TLibelle ALibelle)
    : TXmlUtilitaireXi(ABaseXi, AXi, AIndex), FBaseXiVlt(ABaseXi), FUtilitaire(AUtilitaire), FLibelle(ALibelle) {}

String TXmlUtilitaireXiVlt::StrLibelle(Cardinal ANumero) const {
  // The tests run in this order so that a label function is called only with a non-zero number
  // whose article exists. A missing label, a zero number and a deleted article all give an empty
  // string.
  if (!FLibelle || ANumero == 0 || !FXi->ArticleExiste(ANumero)) return {};
  return FLibelle(FBaseXiVlt, ANumero);
}

// The result tells only whether the number was read. A missing or unreadable kind is not reported
// as a failure.
Boolean TXmlUtilitaireXiPeriodeNotation::GetNumeroEtGenre(Cardinal& ANumero, TypeChoixNotation& AGenre,
                                                          const TNoeudXml& ANoeud, StringView ANom) const {
  // The default is set first because the reader may have been built without FUtilitaire, in which
  // case the kind is not read at all.
  AGenre = TousLesDevoirs;
  if (FUtilitaire) FUtilitaire->GetGenreEnum(AGenre, ANoeud, ANom);
  return GetNumeroNoeud(ANumero, ANoeud, ANom);
}

// Accepts a class or a group only. An element of kind 4, a pupil, gives false with number 0 and no
// kind, whatever number it carries.
Boolean TXmlUtilitaireXiClasseGroupe::GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenre, StringView ANom,
                                                       const TNoeudXml& ANoeud) const {
  ANumero = 0;
  TypeHttpRessource Genre = HttpRessource_Aucune;
  // Read into a local, and the outcome is not tested: a kind that is neither class nor group finds
  // no reader below and is refused there.
  GetGenreEnum(Genre, ANoeud, ANom);
  AGenre = HttpRessource_Aucune;
  TXmlUtilitaireXiVlt* Lecteur = Genre == HttpRessource_Classe ? FClasse : Genre == HttpRessource_Groupe ? FGroupe : nullptr;
  if (!Lecteur) return false;
  // Given to the caller once a reader is found, so AGenre can be set while the result is false,
  // when the kind is right but the number cannot be read.
  AGenre = Genre;
  return Lecteur->GetNumeroNoeud(ANumero, ANoeud, ANom);
}

// Maps a space to the table holding its logged-in users; a web space and its mobile counterpart
// share one reader. AGenre is written on every path, so the caller need not initialise it.
TXmlUtilitaireXiVlt* TXmlUtilitaireXiUtilisateur::LecteurDeEspace(TypeGenreEspace AEspace,
                                                                 TypeHttpRessource& AGenre) const {
  switch (AEspace) {
    case Espace_Professeur:
    case Mobile_Professeur: AGenre = HttpRessource_Enseignant; return FProfesseur;
    case Espace_Parent:
    case Mobile_Parent: AGenre = HttpRessource_Responsable; return FResponsable;
    case Espace_Eleve:
    case Mobile_Eleve: AGenre = HttpRessource_Eleve; return FEleve;
    case Espace_Entreprise: AGenre = HttpRessource_MaitreDeStage; return FMaitreDeStage;
    case Espace_Academie: AGenre = HttpRessource_InspecteurPedagogique; return FInspecteurPedagogique;
    case Espace_Etablissement: AGenre = HttpRessource_Personnel; return FPersonnel;
    default: AGenre = HttpRessource_Aucune; return nullptr;
  }
}

// The kind comes from the space, not from the element. In Espace_Parent an element with number 12
// gives HttpRessource_Responsable and 12, even if it names another kind.
Boolean TXmlUtilitaireXiUtilisateur::GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenre, StringView ANom,
                                                      const TNoeudXml& ANoeud, TypeGenreEspace AEspace) const {
  ANumero = 0;
  TXmlUtilitaireXiVlt* Lecteur = LecteurDeEspace(AEspace, AGenre);
  if (Lecteur) Lecteur->GetNumeroNoeud(ANumero, ANoeud, ANom);
  // Zero means no user, whether the space has no reader or the number could not be read. AGenre
  // keeps the space's kind in the second case, so callers must test the result and not the kind.
  return ANumero != 0;
}

// Differs from the user's mapping in the person it designates: a parent's space leads to a pupil,
// where TXmlUtilitaireXiUtilisateur gives the parent. The same element can therefore stand for two
// different tables depending on which of the two readers is asked.
Boolean TXmlUtilitaireXiMembre::GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenre, StringView ANom,
                                                 const TNoeudXml& ANoeud, TypeGenreEspace AEspace) const {
  ANumero = 0;
  TXmlUtilitaireXiVlt* Lecteur = nullptr;
  switch (AEspace) {
    case Espace_Professeur:
    // The academy space reads a teacher here, while its user is a pedagogical inspector.
    case Espace_Academie:
    case Mobile_Professeur: AGenre = HttpRessource_Enseignant; Lecteur = FProfesseur; break;
    case Espace_Parent:
    case Espace_Eleve:
    // The company space reads a pupil here, while its user is an internship supervisor.
    case Espace_Entreprise:
    case Mobile_Eleve:
    case Mobile_Parent: AGenre = HttpRessource_Eleve; Lecteur = FEleve; break;
    case Espace_Etablissement: AGenre = HttpRessource_Personnel; Lecteur = FPersonnel; break;
    // Lecteur stays null for any other space, so the number remains 0 and the call returns false.
    default: AGenre = HttpRessource_Aucune; break;
  }
  if (Lecteur) Lecteur->GetNumeroNoeud(ANumero, ANoeud, ANom);
  return ANumero != 0;
}

// ---------------------------------------------------------------------------------------------
// Labels and position indexes of the table readers.

namespace {

// Stands in the reader list for a table without a label; StrLibelle then returns an empty string.
constexpr TXmlUtilitaireXiVlt::TLibelle SansLibelle = nullptr;
// Takes the base although it ignores it, so the creation macro can call every index function in
// the same way.
TIndexXi* SansIndex(TBaseXiVlt*) { return nullptr; }

// A field of the article's record.
template <class TTable, auto Champ>
String LibelleChamp(TBaseXiVlt* ABase, Cardinal ANumero) {
  // With gaNil a missing article comes back as null, hence the test. The field is a template
  // argument, so each instance is a plain function that fits TLibelle without carrying any state.
  const auto* Article = ABase->Table<TTable>()->GetArticle(ANumero, gaNil);
  return Article ? String(Article->FContenu.*Champ) : String();
}
// A person's name through the table's display queries (empty when the base has none).
template <class TRequetes>
String NomIndividu(TBaseXiVlt* ABase, Cardinal ANumero, TypeModeNomEtPrenom AFormat) {
  // The queries are looked up at each call, not at construction, so a label reflects what the base
  // offers at that moment.
  const auto* R = ABase->Requetes<TRequetes>();
  return R ? R->GetNomIndividu(ANumero, AFormat) : String();
}

// Each constant binds a table to the one field shown as its label. The field differs from table to
// table (Libelle, Nom, Titre or Intitule), and it must belong to that table's own record type or
// the line will not compile.
const auto LibelleCategorieCahierDeTexte = &LibelleChamp<TXiCategorieCahierDeTexte, &TypeCategorieCahierDeTexte::Libelle>;
const auto LibelleClasseHistorique = &LibelleChamp<TXiClasseHistorique, &TypeClasseHistorique::Nom>;
const auto LibelleContenuDeCours = &LibelleChamp<TXiContenuDeCours, &TypeContenuDeCours::Titre>;
const auto LibelleDossierProgression = &LibelleChamp<TXiDossierProgression, &TypeDossierProgression::Titre>;
const auto LibelleEtablissement = &LibelleChamp<TXiEtablissement, &TypeEtablissement::Nom>;
const auto LibelleFamilleGenerique = &LibelleChamp<TXiFamilleGenerique, &TypeFamilleGenerique::Libelle>;
const auto LibelleFonctionPersonnel = &LibelleChamp<TXiFonctionPersonnel, &TypeFonctionPersonnel::Nom>;
const auto LibelleModeleTravailAFaire = &LibelleChamp<TXiModeleTravailAFaire, &TypeModeleTravailAFaire::Libelle>;
const auto LibelleMotifAbsenceEleve = &LibelleChamp<TXiMotifAbsenceEleve, &TypeMotifAbsenceEleve::Libelle>;
const auto LibelleNiveau = &LibelleChamp<TXiNiveau, &TypeNiveau::Libelle>;
const auto LibellePeriodeNotation = &LibelleChamp<TXiPeriodeNotation, &TypePeriodeNotation::Libelle>;
const auto LibelleProgression = &LibelleChamp<TXiProgression, &TypeProgression::Titre>;
const auto LibelleSousMatiere = &LibelleChamp<TXiSousMatiere, &TypeSousMatiere::Libelle>;
const auto LibelleSurMatiere = &LibelleChamp<TXiSurMatiere, &TypeSurMatiere::Libelle>;
const auto LibelleTravailAFaire = &LibelleChamp<TXiTravailAFaire, &TypeTravailAFaire::Titre>;
const auto LibelleZone = &LibelleChamp<TXiZone, &TypeZone::Libelle>;
const auto LibelleActeurDossier = &LibelleChamp<TXiActeurDossier, &TypeActeurDossier::Nom>;
const auto LibelleLieuDossier = &LibelleChamp<TXiLieuDossier, &TypeLieuDossier::Nom>;
const auto LibelleMotifRetard = &LibelleChamp<TXiMotifRetard, &TypeMotifRetard::Libelle>;
const auto LibelleMedia = &LibelleChamp<TXiMedia, &TypeMedia::Libelle>;
const auto LibelleNaturePunition = &LibelleChamp<TXiNaturePunition, &TypeNaturePunition::Libelle>;
const auto LibelleObjetDossier = &LibelleChamp<TXiObjetDossier, &TypeObjetDossier::Libelle>;
const auto LibelleAppreciation = &LibelleChamp<TXiAppreciation, &TypeAppreciation::Intitule>;
const auto LibelleAppreciationAnnuelle = &LibelleChamp<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::Libelle>;
const auto LibelleAppreciationGenerique = &LibelleChamp<TXiAppreciationGenerique, &TypeAppreciationGenerique::Libelle>;
const auto LibelleCompetence = &LibelleChamp<TXiCompetence, &TypeCompetence::Libelle>;
const auto LibelleElementPilier = &LibelleChamp<TXiElementPilierDeCompetence, &TypeElementPilierDeCompetence::Libelle>;
const auto LibelleEvaluation = &LibelleChamp<TXiEvaluation, &TypeEvaluation::Libelle>;
const auto LibelleEvaluationHistorique = &LibelleChamp<TXiEvaluationHistorique, &TypeEvaluationHistorique::Libelle>;
const auto LibellePilier = &LibelleChamp<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>;
// The label of a news item is its title, taken from the table TXiInternetInfosDiverses.
const auto LibelleActualite = &LibelleChamp<TXiInternetInfosDiverses, &TypeInternetInfosDiverses::Titre>;
const auto LibelleInternetAliment = &LibelleChamp<TXiInternetAliment, &TypeInternetAliment::Nom>;
const auto LibelleInternetCategorie = &LibelleChamp<TXiInternetCategorie, &TypeInternetCategorie::Nom>;
const auto LibelleInternetEvenement = &LibelleChamp<TXiInternetEvenement, &TypeInternetEvenement::Titre>;

String LibelleDiscipline(TBaseXiVlt* ABase, Cardinal ANumero) {
  const auto* A = ABase->Table<TXiDiscipline>()->GetArticle(ANumero, gaNil);
  if (!A) return {};
  // Falls back on the name when the label is blank: an empty Libelle with the Nom "Sciences" gives
  // "Sciences".
  return A->FContenu.Libelle.empty() ? A->FContenu.Nom : A->FContenu.Libelle;
}
String LibelleMetaMatiere(TBaseXiVlt* ABase, Cardinal ANumero) {
  const auto* A = ABase->Table<TXiMetaMatiere>()->GetArticle(ANumero, gaNil);
  // The hyphen is added without testing either part: "MA" and "Maths" give "MA-Maths", and an
  // empty long label gives "MA-".
  return A ? A->FContenu.Libelle + u"-" + A->FContenu.LibelleLong : String();
}
// Left to the table's own GetLibelle instead of reading a field directly.
String LibelleMatiere(TBaseXiVlt* ABase, Cardinal ANumero) { return ABase->Table<TXiMatiere>()->GetLibelle(ANumero); }
// A service is named by its sub-subject, or its subject.
String LibelleService(TBaseXiVlt* ABase, Cardinal ANumero) {
  const auto* R = ABase->Requetes<TRequetesVisuService>();
  // Empty when the base has no service queries.
  return R ? R->GetLibelleMatiereDeService(ANumero) : String();
}
String LibelleCivilite(TBaseXiVlt* ABase, Cardinal ANumero) {
  const auto* R = ABase->Requetes<TRequetesVisuCivilite>();
  return R ? R->GetLibelleCivilite(ANumero) : String();
}
String LibelleProfesseur(TBaseXiVlt* ABase, Cardinal ANumero) {
  const auto* R = ABase->Requetes<TRequetesVisuProfesseur>();
  // Teachers, inspectors and staff each use a different name format, so merging these three
  // functions would change the names displayed.
  return R ? R->StrProfesseurNumero(ANumero, MNP_Nom_IPrenom) : String();
}
String LibelleInspecteurPedagogique(TBaseXiVlt* ABase, Cardinal ANumero) {
  return NomIndividu<TRequetesVisuInspecteurPedagogique>(ABase, ANumero, MNP_Civ_Nom_Prenom);
}
String LibellePersonnel(TBaseXiVlt* ABase, Cardinal ANumero) {
  return NomIndividu<TRequetesVisuPersonnel>(ABase, ANumero, MNP_Nom_Prenom);
}

// The index functions read a pointer from the table, so the table must be present in the base.
// They run once, while the readers are being created. The chosen index sets the order in which
// positions are counted, so changing one changes the positions given for that table.
TIndexXi* IndexEleve(TBaseXiVlt* ABase) { return ABase->Table<TXiEleve>()->FIndexNomPrenomNaissance; }
TIndexXi* IndexProfesseur(TBaseXiVlt* ABase) { return ABase->Table<TXiProfesseur>()->FIndexNomPrenom; }
TIndexXi* IndexPersonnel(TBaseXiVlt* ABase) { return ABase->Table<TXiPersonnel>()->FIndexNomPrenom; }
TIndexXi* IndexResponsable(TBaseXiVlt* ABase) { return ABase->Table<TXiResponsable>()->FIndexNom; }
TIndexXi* IndexMatiere(TBaseXiVlt* ABase) { return ABase->Table<TXiMatiere>()->FIndexLibelleCode; }
TIndexXi* IndexDiscipline(TBaseXiVlt* ABase) { return ABase->Table<TXiDiscipline>()->FIndexNom; }
// Assignments are ordered by service, not by a label.
TIndexXi* IndexDevoir(TBaseXiVlt* ABase) { return ABase->Table<TXiDevoir>()->FIndexService; }
TIndexXi* IndexActeurDossier(TBaseXiVlt* ABase) { return ABase->Table<TXiActeurDossier>()->FIndexNom; }
// Files, like the punishments below, are ordered by pupil and then date, so one pupil's entries
// are adjacent.
TIndexXi* IndexDossier(TBaseXiVlt* ABase) { return ABase->Table<TXiDossier>()->FIndexEleveDate; }
TIndexXi* IndexPunition(TBaseXiVlt* ABase) { return ABase->Table<TXiPunition>()->FIndexEleveDate; }
// An appraisal's position is its place by its key, which ends with its rank.
TIndexXi* IndexAppreciation(TBaseXiVlt* ABase) { return ABase->Table<TXiAppreciation>()->FIndexCle; }
TIndexXi* IndexAppreciationAnnuelle(TBaseXiVlt* ABase) { return ABase->Table<TXiAppreciationAnnuelle>()->FIndexCle; }
TIndexXi* IndexElementPilier(TBaseXiVlt* ABase) {
  // Ordered by pillar, then level, then rank, so the same rank can occur again under another
  // pillar or level.
  return ABase->Table<TXiElementPilierDeCompetence>()->FIndexPilierPalierOrdre;
}
TIndexXi* IndexPilier(TBaseXiVlt* ABase) { return ABase->Table<TXiPilierDeCompetence>()->FIndexOrdre; }
// A category's position is its place by its name.
TIndexXi* IndexInternetCategorie(TBaseXiVlt* ABase) { return ABase->Table<TXiInternetCategorie>()->FIndexNom; }
// Sub-subjects are grouped by subject first and sorted by label within it.
TIndexXi* IndexSousMatiere(TBaseXiVlt* ABase) { return ABase->Table<TXiSousMatiere>()->FIndexMatiereLibelle; }

}  // namespace

// ---------------------------------------------------------------------------------------------

TXmlDonnee::TXmlDonnee(TBaseXiVlt* ABaseXiVlt) : FBaseXiVlt(ABaseXiVlt) {
  // Must come before DeclarerRessources, which copies the reader pointers into the dictionary; in
  // the other order it would store pointers not yet set.
  CreerUtilitaires();
  DeclarerRessources();
}

TXmlDonnee::~TXmlDonnee() = default;

void TXmlDonnee::CreerUtilitaires() {
  // Created first because the macro below passes it to some of the readers; any later and they
  // would receive null.
  FUtilitaire = std::make_unique<TXmlUtilitaireVlt>(FBaseXiVlt);
  // The reader's class is deduced from the type of the field, so each field receives an object of
  // exactly its declared class.
  auto Creer = [this]<class TClasse>(TClasse*& AChamp, const char* ATable, TXmlUtilitaireXiVlt::TLibelle ALibelle,
                                     TIndexXi* AIndex, TXmlUtilitaireProduit* AUtilitaire) {
    TXiClientServeur_* Table = FBaseXiVlt->TableNommee(ATable);
    // A table missing from the base stops the construction at once with its name in the message,
    // rather than leaving a null reader to fail during a request.
    if (!Table) throw EInvalidCast(String(u"Table absente de la base : ") + String(ATable, ATable + strlen(ATable)));
    auto Lecteur = std::make_unique<TClasse>(FBaseXiVlt, Table, AIndex, AUtilitaire, ALibelle);
    // The field borrows the reader and FLecteurs owns it. The pointer is taken before the move and
    // stays valid when the vector grows, since only the unique_ptr is relocated, not the object.
    AChamp = Lecteur.get();
    FLecteurs.push_back(std::move(Lecteur));
  };
// The table's name is turned into text for TableNommee, so the list must spell it as the base
// knows it. FUtilitaire goes only to the period and Internet publication readers; is_same compares
// exact types, so a class derived from one of them would get null.
#define QV_CREER_LECTEUR_(Champ, Classe, Table, Libelle, Index)                                   \
  Creer(Champ, #Table, Libelle, Index(FBaseXiVlt),                                                 \
        std::is_same_v<Classe, TXmlUtilitaireXiPeriodeNotation> ||                       \
                std::is_same_v<Classe, TXmlUtilitaireXiPublicationSurInternet>                      \
            ? FUtilitaire.get()                                                                  \
            : nullptr);
  // Expands to one Creer call per entry of the list, so adding a table reader means adding an
  // entry there and not code here.
  QV_LECTEURS_XML_DONNEE(QV_CREER_LECTEUR_)
#undef QV_CREER_LECTEUR_
  FClasseGroupe = std::make_unique<TXmlUtilitaireXiClasseGroupe>(FBaseXiVlt, FClasse, FGroupe);
  // The composites receive the pointers just assigned, so they must be built after the list is
  // expanded.
  FUtilisateur = std::make_unique<TXmlUtilitaireXiUtilisateur>(FBaseXiVlt, FProfesseur, FResponsable, FEleve,
                                                               FMaitreDeStage, FInspecteurPedagogique, FPersonnel);
  FMembre = std::make_unique<TXmlUtilitaireXiMembre>(FBaseXiVlt, FProfesseur, FEleve, FPersonnel);
}

void TXmlDonnee::AjouterRessource(TXmlUtilitaireXiVlt* ALecteur, TypeHttpRessource AGenre) {
  // A second declaration for the same kind replaces the first; the earlier reader still exists in
  // FLecteurs but is no longer reached by kind.
  FDictionnaireRessources[AGenre] = ALecteur;
}

// Only the kinds listed here can be read or written by kind. Others, such as HttpRessource_Niveau
// or HttpRessource_Matiere, have no entry, so GetNumeroEtGenre returns false for them and
// CreerNoeudParGenre returns an empty node.
void TXmlDonnee::DeclarerRessources() {
  AjouterRessource(FAbsenceEleve, HttpRessource_Absence);
  AjouterRessource(FAbsenceRepas, HttpRessource_AbsenceRepas);
  AjouterRessource(FAbsenceInternat, HttpRessource_AbsenceInternat);
  AjouterRessource(FClasse, HttpRessource_Classe);
  AjouterRessource(FCommunication, HttpRessource_Communication);
  AjouterRessource(FCompetence, HttpRessource_Competence);
  AjouterRessource(FContenuDeCours, HttpRessource_ContenuDeCours);
  AjouterRessource(FDispense, HttpRessource_Dispense);
  AjouterRessource(FDossierProgression, HttpRessource_DossierProgression);
  AjouterRessource(FElementPilierDeCompetence, HttpRessource_ElementPilier);
  AjouterRessource(FEleve, HttpRessource_Eleve);
  AjouterRessource(FEvaluation, HttpRessource_Evaluation);
  AjouterRessource(FEvaluationHistorique, HttpRessource_EvaluationHistorique);
  AjouterRessource(FGroupe, HttpRessource_Groupe);
  AjouterRessource(FInspecteurPedagogique, HttpRessource_InspecteurPedagogique);
  AjouterRessource(FMaitreDeStage, HttpRessource_MaitreDeStage);
  AjouterRessource(FPersonnel, HttpRessource_Personnel);
  AjouterRessource(FPilierDeCompetence, HttpRessource_PilierDeCompetence);
  // The kind is named Enseignant but its articles are those of the teacher reader FProfesseur.
  AjouterRessource(FProfesseur, HttpRessource_Enseignant);
  AjouterRessource(FPunition, HttpRessource_Punition);
  AjouterRessource(FResponsable, HttpRessource_Responsable);
  AjouterRessource(FRetard, HttpRessource_Retard);
  AjouterRessource(FSanction, HttpRessource_Sanction);
  AjouterRessource(FSousItem, HttpRessource_SousItem);
  AjouterRessource(FTravailAFaire, HttpRessource_TravailAFaire);
}

// Null tells the caller that the kind has no reader; both callers below test it before use.
TXmlUtilitaireXiVlt* TXmlDonnee::LecteurDeRessource(TypeHttpRessource AGenre) const {
  const auto I = FDictionnaireRessources.find(AGenre);
  return I == FDictionnaireRessources.end() ? nullptr : I->second;
}

// Reads a reference whose table is not known in advance. Kind 4 with number 17 selects the pupil
// reader and gives 17 with HttpRessource_Eleve; kind 6, a level, has no reader and gives false,
// number 0 and no kind.
Boolean TXmlDonnee::GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenreRessource, StringView ANom,
                                     const TNoeudXml& ANoeud) const {
  ANumero = 0;
  AGenreRessource = HttpRessource_Aucune;
  TypeHttpRessource Genre = HttpRessource_Aucune;
  // An element that exists but has no readable kind is refused here, before any reader is chosen.
  if (!FUtilitaire->GetGenreEnum(Genre, ANoeud, ANom) && FUtilitaire->Existe(ANoeud, ANom)) return false;
  TXmlUtilitaireXiVlt* Lecteur = LecteurDeRessource(Genre);
  if (!Lecteur) return false;
  // Set only when a reader exists. If the number then cannot be read the result is false although
  // the kind is filled in, so the kind alone does not prove a valid reference.
  AGenreRessource = Genre;
  return Lecteur->GetNumeroNoeud(ANumero, ANoeud, ANom);
}

// The writing counterpart of GetNumeroEtGenre, using the same dictionary, so a kind that can be
// written can also be read back.
TNoeudXml TXmlDonnee::CreerNoeudParGenre(TNoeudXml ANoeud, StringView ANom, Cardinal ANumero,
                                         TypeHttpRessource AGenreRessource, StringView ALibelle, Boolean AAvecIndex,
                                         Boolean AAvecDoublon) const {
  TXmlUtilitaireXiVlt* Lecteur = LecteurDeRessource(AGenreRessource);
  // For a kind without a reader, nothing is added under ANoeud and an empty node comes back; a
  // caller that goes on to fill the node must check it first.
  if (!Lecteur) return {};
  // The kind is passed as its decimal value, 2 for a group, which is the form the enumerations
  // take in the XML. Reordering TypeHttpRessource would therefore change the meaning of the
  // documents exchanged.
  return Lecteur->CreerNoeud(ANoeud, ANom, ANumero, static_cast<Integer>(AGenreRessource), ALibelle, AAvecIndex,
                             AAvecDoublon);
}

}  // namespace qv
