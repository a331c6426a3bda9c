/*
 * Supplies what the imports into the school base have in common: the French report sentences, the
 * start of a run, and the test that decides whether a row says anything about a field. Resource
 * strings hold the wording, and one table ties each entity key to its sentences. TImportVLT takes
 * the current base when fields are declared, then hands that table to the report when a run is
 * initialised, so the base is taken in one step and the texts are set in another. While rows are
 * imported, ChampDonneImport is the shared gate between a field and the data it may change.
 */
#include "imports/product/VltImportExportTable.h"

#include "school/stored/core/BasesXiVlt.h"

namespace qv {

namespace {
// Sentences come in pairs: the singular has its number written out and holds no placeholder, while
// the plural carries exactly one %d for the count. A plural therefore has to go through formatting
// with one integer, and an edited or translated text must keep that single %d. For three classes
// added, "%d classes ont été ajoutées" reads "3 classes ont été ajoutées"; for one, the text is
// "Une classe a été ajoutée". The table below stores the addresses of these strings and not
// copies, so they have to live as long as it does, which namespace scope gives them.
QV_RESOURCESTRING(SRapportVltMatiereCree, u"Une matière a été ajoutée")
QV_RESOURCESTRING(SRapportVltMatiereCrees, u"%d matières ont été ajoutées")
QV_RESOURCESTRING(SRapportVltMatiereModif, u"Une modification a été apportée sur une matière")
QV_RESOURCESTRING(SRapportVltMatiereModifs, u"%d modifications ont été réalisées sur les matières")
QV_RESOURCESTRING(SRapportVltClasseCree, u"Une classe a été ajoutée")
QV_RESOURCESTRING(SRapportVltClasseCrees, u"%d classes ont été ajoutées")
QV_RESOURCESTRING(SRapportVltClasseModif, u"Une classe a été modifiée")
QV_RESOURCESTRING(SRapportVltClasseModifs, u"%d classes ont été modifiées")
QV_RESOURCESTRING(SRapportVltPartieCree, u"Une partie de classe a été ajoutée")
QV_RESOURCESTRING(SRapportVltPartieCrees, u"%d parties de classe ont été ajoutées")
QV_RESOURCESTRING(SRapportVltPartieModif, u"Une partie de classe a été modifiée")
QV_RESOURCESTRING(SRapportVltPartieModifs, u"%d parties de classe ont été modifiées")
QV_RESOURCESTRING(SRapportVltEleveCree, u"Un élève a été ajouté")
QV_RESOURCESTRING(SRapportVltEleveCrees, u"%d élèves ont été ajoutés")
QV_RESOURCESTRING(SRapportVltEleveModif, u"Une modification a été réalisée sur un élève")
QV_RESOURCESTRING(SRapportVltEleveModifs, u"%d modifications ont été réalisées sur les élèves")
QV_RESOURCESTRING(SRapportVltProfesseurCree, u"Un professeur a été ajouté")
QV_RESOURCESTRING(SRapportVltProfesseurCrees, u"%d professeurs ont été ajoutés")
QV_RESOURCESTRING(SRapportVltProfesseurModif, u"Une modification a été réalisée sur un professeur")
QV_RESOURCESTRING(SRapportVltProfesseurModifs, u"%d modifications ont été réalisées sur les professeurs")
QV_RESOURCESTRING(SRapportVltPartitionCree, u"Une partition a été ajoutée")
QV_RESOURCESTRING(SRapportVltPartitionCrees, u"%d partitions ont été ajoutées")
QV_RESOURCESTRING(SRapportVltCiviliteCree, u"Une civilité a été ajoutée")
QV_RESOURCESTRING(SRapportVltCiviliteCrees, u"%d civilités ont été ajoutées")
QV_RESOURCESTRING(SRapportVltVilleCree, u"Une ville a été ajoutée")
QV_RESOURCESTRING(SRapportVltVilleCrees, u"%d villes ont été ajoutées")
QV_RESOURCESTRING(SRapportVltPaysCree, u"Un pays a été ajouté")
QV_RESOURCESTRING(SRapportVltPaysCrees, u"%d pays ont été ajoutés")
QV_RESOURCESTRING(SRapportVltFonctionCree, u"Une fonction a été ajoutée")
QV_RESOURCESTRING(SRapportVltFonctionCrees, u"%d fonctions ont été ajoutées")
QV_RESOURCESTRING(SRapportVltDisciplineCree, u"Une Discipline a été ajoutée")
QV_RESOURCESTRING(SRapportVltDisciplineCrees, u"%d Disciplines ont été ajoutées")
QV_RESOURCESTRING(SRapportVltResponsableCree, u"Un responsable a été ajouté")
QV_RESOURCESTRING(SRapportVltResponsableCrees, u"%d responsables ont été ajoutés")
QV_RESOURCESTRING(SRapportVltResponsableModif, u"Un responsable a été modifié")
QV_RESOURCESTRING(SRapportVltResponsableModifs, u"%d responsables ont été modifiés")
QV_RESOURCESTRING(SRapportVltProfessionCree, u"Une profession a été ajoutée")
QV_RESOURCESTRING(SRapportVltProfessionCrees, u"%d professions ont été ajoutées")
QV_RESOURCESTRING(SRapportVltSituationCree, u"Une situation a été ajoutée")
QV_RESOURCESTRING(SRapportVltSituationCrees, u"%d situations ont été ajoutées")
QV_RESOURCESTRING(SRapportVltGroupeCree, u"Un groupe a été ajouté")
QV_RESOURCESTRING(SRapportVltGroupeCrees, u"%d groupes ont été ajoutés")
QV_RESOURCESTRING(SRapportVltGroupeModif, u"Un groupe a été modifié")
QV_RESOURCESTRING(SRapportVltGroupeModifs, u"%d groupes ont été modifiés")
QV_RESOURCESTRING(SRapportVltRelGrpClasseCree, u"Une relation classe/groupe a été ajoutée")
QV_RESOURCESTRING(SRapportVltRelGrpClasseCrees, u"%d relations classe/groupe ont été ajoutées")
QV_RESOURCESTRING(SRapportVltFamilleCree, u"Une famille a été ajoutée")
QV_RESOURCESTRING(SRapportVltFamilleCrees, u"%d familles ont été ajoutées")
QV_RESOURCESTRING(SRapportVltSousFamilleCree, u"Une rubrique a été ajoutée")
QV_RESOURCESTRING(SRapportVltSousFamilleCrees, u"%d rubriques ont été ajoutées")
QV_RESOURCESTRING(SRapportVltPersonnelCree, u"Un membre du personnel a été ajouté")
QV_RESOURCESTRING(SRapportVltPersonnelCrees, u"%d membres du personnel ont été ajoutés")
QV_RESOURCESTRING(SRapportVltPersonnelModif, u"Un membre du personnel a été modifié")
QV_RESOURCESTRING(SRapportVltPersonnelModifs, u"%d membres du personnel ont été modifiés")
QV_RESOURCESTRING(SRapportVltInspecteurCree, u"Un Inspecteur pédagogique a été ajouté")
QV_RESOURCESTRING(SRapportVltInspecteurCrees, u"%d Inspecteurs pédagogiques ont été ajoutés")
QV_RESOURCESTRING(SRapportVltInspecteurModif, u"Un Inspecteur pédagogique a été modifié")
QV_RESOURCESTRING(SRapportVltInspecteurModifs, u"%d Inspecteurs pédagogiques ont été modifiés")
QV_RESOURCESTRING(SRapportVltBulletinCree, u"Une maquette de bulletin a été ajouté")
QV_RESOURCESTRING(SRapportVltBulletinCrees, u"%d maquettes de bulletin ont été ajoutés")
QV_RESOURCESTRING(SRapportVltReleveCree, u"Une maquette de relevé de notes a été ajouté")
QV_RESOURCESTRING(SRapportVltReleveCrees, u"%d maquettes de relevé de notes ont été ajoutés")
QV_RESOURCESTRING(SRapportVltEntrepriseCree, u"Une entreprise a été ajoutée")
QV_RESOURCESTRING(SRapportVltEntrepriseCrees, u"%d entreprises ont été ajoutées")
QV_RESOURCESTRING(SRapportVltEntrepriseModif, u"Une entreprise a été modifiée")
QV_RESOURCESTRING(SRapportVltEntrepriseModifs, u"%d entreprises ont été modifiées")
QV_RESOURCESTRING(SRapportVltStageCree, u"Un stage a été ajouté")
QV_RESOURCESTRING(SRapportVltStageCrees, u"%d stages ont été ajoutés")
QV_RESOURCESTRING(SRapportVltStageModif, u"Un stage a été modifié")
QV_RESOURCESTRING(SRapportVltStageModifs, u"%d stages ont été modifiés")
QV_RESOURCESTRING(SRapportVltSujetStageCree, u"Un sujet de stage a été ajouté")
QV_RESOURCESTRING(SRapportVltSujetStageCrees, u"%d sujets de stage ont été ajoutés")
QV_RESOURCESTRING(SRapportVltTypeStageCree, u"Un type de stage a été ajouté")
QV_RESOURCESTRING(SRapportVltTypeStageCrees, u"%d types de stage ont été ajoutés")
QV_RESOURCESTRING(SRapportVltSessionStageCree, u"Une session de stage a été ajoutée")
QV_RESOURCESTRING(SRapportVltSessionStageCrees, u"%d sessions de stage ont été ajoutées")
QV_RESOURCESTRING(SRapportVltMaitreStageCree, u"Un maître de stage a été ajouté")
QV_RESOURCESTRING(SRapportVltMaitreStageCrees, u"%d maîtres de stage ont été ajoutés")
QV_RESOURCESTRING(SRapportVltActiviteEntCree, u"Un domaine professionnel a été ajouté")
QV_RESOURCESTRING(SRapportVltActiviteEntCrees, u"%d domaines professionnels ont été ajoutés")
QV_RESOURCESTRING(SRapportVltFonctionEntCree, u"Une fonction en entreprise a été ajoutée")
QV_RESOURCESTRING(SRapportVltFonctionEntCrees, u"%d fonctions en entreprise ont été ajoutées")
QV_RESOURCESTRING(SRapportVltAppreciationCree, u"Une appréciation générique a été ajoutée")
QV_RESOURCESTRING(SRapportVltAppreciationCrees, u"%d appréciations génériques ont été ajoutées")
QV_RESOURCESTRING(SRapportVltServiceCree, u"Un service a été ajouté")
QV_RESOURCESTRING(SRapportVltServiceCrees, u"%d services ont été ajoutés")
QV_RESOURCESTRING(SRapportVltSousMatiereCree, u"Une sous matière a été ajoutée")
QV_RESOURCESTRING(SRapportVltSousMatiereCrees, u"%d sous matières ont été ajoutées")
QV_RESOURCESTRING(SRapportVltRepasCree, u"Un repas a été ajouté")
QV_RESOURCESTRING(SRapportVltRepasCrees, u"%d repas ont été ajoutés")
QV_RESOURCESTRING(SRapportVltRepasModif, u"Un repas a été modifié")
QV_RESOURCESTRING(SRapportVltRepasModifs, u"%d repas ont été modifiés")
QV_RESOURCESTRING(SRapportVltAlimentCree, u"Un plat a été ajouté")
QV_RESOURCESTRING(SRapportVltAlimentCrees, u"%d plats ont été ajoutés")
QV_RESOURCESTRING(SRapportVltParenteCree, u"Un lien de parenté a été ajouté")
QV_RESOURCESTRING(SRapportVltParenteCrees, u"%d lien de parenté ont été ajoutés")
QV_RESOURCESTRING(SRapportVltStatutElvCree, u"Un statut d'élève a été ajouté")
QV_RESOURCESTRING(SRapportVltStatutElvCrees, u"%d statuts d'élève ont été ajoutés")
QV_RESOURCESTRING(SRapportVltRegimeElvCree, u"Un régime d'élève a été ajouté")
QV_RESOURCESTRING(SRapportVltRegimeElvCrees, u"%d régimes d'élève ont été ajoutés")
QV_RESOURCESTRING(SRapportVltGroupeElvCree, u"Une relation groupe, élève a été ajoutée")
QV_RESOURCESTRING(SRapportVltGroupeElvCrees, u"%d relations groupe, élève ont été ajoutées")
QV_RESOURCESTRING(SRapportVltGroupeElvModif, u"Une relation groupe/élève a été modifiée")
QV_RESOURCESTRING(SRapportVltGroupeElvModifs, u"%d relations groupe/élève ont été modifiées")
QV_RESOURCESTRING(SRapportVltEtablissementCree, u"Un établissement a été ajouté")
QV_RESOURCESTRING(SRapportVltEtablissementCrees, u"%d établissements ont été ajoutés")
QV_RESOURCESTRING(SRapportVltMEFCree, u"Un module d'enseignement a été ajouté")
QV_RESOURCESTRING(SRapportVltMEFCrees, u"%d modules d'enseignement ont été ajoutés")
QV_RESOURCESTRING(SRapportVltProgressionCree, u"Une progression a été ajoutée")
QV_RESOURCESTRING(SRapportVltProgressionCrees, u"%d progressions ont été ajoutées")
QV_RESOURCESTRING(SRapportVltDossierCree, u"Un dossier a été ajouté")
QV_RESOURCESTRING(SRapportVltDossierCrees, u"%d dossiers ont été ajoutés")
QV_RESOURCESTRING(SRapportVltContenuCree, u"Un contenu a été ajouté")
QV_RESOURCESTRING(SRapportVltContenuCrees, u"%d contenus ont été ajoutés")
QV_RESOURCESTRING(SRapportVltContenuModif, u"Un contenu a été modifié")
QV_RESOURCESTRING(SRapportVltContenuModifs, u"%d contenus ont été modifiés")
QV_RESOURCESTRING(SRapportVltNiveauCree, u"Un palier a été ajouté")
QV_RESOURCESTRING(SRapportVltNiveauCrees, u"%d paliers ont été ajoutés")
QV_RESOURCESTRING(SRapportVltPilierCree, u"Une compétence a été ajoutées")
QV_RESOURCESTRING(SRapportVltPilierCrees, u"%d compétences ont été ajoutées")
QV_RESOURCESTRING(SRapportVltCompetenceCree, u"Un domaine a été ajouté")
QV_RESOURCESTRING(SRapportVltCompetenceCrees, u"%d domaines ont été ajoutés")
QV_RESOURCESTRING(SRapportVltItemCree, u"Un item a été ajouté")
QV_RESOURCESTRING(SRapportVltItemCrees, u"%d items ont été ajoutés")
QV_RESOURCESTRING(SRapportVltSouItemCree, u"Un sous item a été ajouté")
QV_RESOURCESTRING(SRapportVltSouItemCrees, u"%d sous items ont été ajoutés")
QV_RESOURCESTRING(SRapportVltFamGenCree, u"Une famille générique a été ajoutée")
QV_RESOURCESTRING(SRapportVltFamGenCrees, u"%d familles génériques ont été ajoutées")
QV_RESOURCESTRING(SRapportVltCieAssuranceCree, u"Une compagnie d'assurance a été ajoutée")
QV_RESOURCESTRING(SRapportVltCieAssuranceCrees, u"%d compagnies d'assurance ont été ajoutées")
QV_RESOURCESTRING(SRapportVltSiegeSocialCree, u"Un siège social a été ajouté")
QV_RESOURCESTRING(SRapportVltSiegeSocialCrees, u"%d sièges sociaux ont été ajoutés")
}  // namespace

// Gives the report its wording, one entry per kind of entity. The result is a reference to a
// single constant table shared by all callers, so it can be kept for the whole run without copying
// and cannot be altered for one import alone. A new kind of entity needs its strings above and an
// entry here.
const std::vector<TypeMessageRapportImport>& MessagesRapportImportVLT() {
  // Built on the first call and kept until the program ends; the language makes that first
  // construction safe between threads. Each entry reads: key, one created, several created, one
  // modified, several modified. The four pointers have the same type, so two swapped ones still
  // compile and only show as a wrong sentence in the report. The creation pair is always present;
  // the modification pair is either complete or null on both sides, null meaning that the entity
  // has no sentence for a change, as with Ville or Pays. Whoever reads the last two pointers must
  // allow for null.
  static const std::vector<TypeMessageRapportImport> Messages{
    {u"Matiere", &SRapportVltMatiereCree, &SRapportVltMatiereCrees, &SRapportVltMatiereModif, &SRapportVltMatiereModifs},
    {u"Classe", &SRapportVltClasseCree, &SRapportVltClasseCrees, &SRapportVltClasseModif, &SRapportVltClasseModifs},
    {u"Partie", &SRapportVltPartieCree, &SRapportVltPartieCrees, &SRapportVltPartieModif, &SRapportVltPartieModifs},
    {u"Eleve", &SRapportVltEleveCree, &SRapportVltEleveCrees, &SRapportVltEleveModif, &SRapportVltEleveModifs},
    {u"Professeur", &SRapportVltProfesseurCree, &SRapportVltProfesseurCrees, &SRapportVltProfesseurModif, &SRapportVltProfesseurModifs},
    {u"Partition", &SRapportVltPartitionCree, &SRapportVltPartitionCrees, nullptr, nullptr},
    {u"Civilite", &SRapportVltCiviliteCree, &SRapportVltCiviliteCrees, nullptr, nullptr},
    {u"Ville", &SRapportVltVilleCree, &SRapportVltVilleCrees, nullptr, nullptr},
    {u"Pays", &SRapportVltPaysCree, &SRapportVltPaysCrees, nullptr, nullptr},
    {u"Fonction", &SRapportVltFonctionCree, &SRapportVltFonctionCrees, nullptr, nullptr},
    {u"Discipline", &SRapportVltDisciplineCree, &SRapportVltDisciplineCrees, nullptr, nullptr},
    {u"Responsable", &SRapportVltResponsableCree, &SRapportVltResponsableCrees, &SRapportVltResponsableModif, &SRapportVltResponsableModifs},
    {u"Profession", &SRapportVltProfessionCree, &SRapportVltProfessionCrees, nullptr, nullptr},
    {u"Situation", &SRapportVltSituationCree, &SRapportVltSituationCrees, nullptr, nullptr},
    {u"Groupe", &SRapportVltGroupeCree, &SRapportVltGroupeCrees, &SRapportVltGroupeModif, &SRapportVltGroupeModifs},
    {u"RelGrpClasse", &SRapportVltRelGrpClasseCree, &SRapportVltRelGrpClasseCrees, nullptr, nullptr},
    {u"Famille", &SRapportVltFamilleCree, &SRapportVltFamilleCrees, nullptr, nullptr},
    {u"SousFamille", &SRapportVltSousFamilleCree, &SRapportVltSousFamilleCrees, nullptr, nullptr},
    {u"Personnel", &SRapportVltPersonnelCree, &SRapportVltPersonnelCrees, &SRapportVltPersonnelModif, &SRapportVltPersonnelModifs},
    {u"Inspecteur", &SRapportVltInspecteurCree, &SRapportVltInspecteurCrees, &SRapportVltInspecteurModif, &SRapportVltInspecteurModifs},
    {u"Bulletin", &SRapportVltBulletinCree, &SRapportVltBulletinCrees, nullptr, nullptr},
    {u"Releve", &SRapportVltReleveCree, &SRapportVltReleveCrees, nullptr, nullptr},
    {u"Entreprise", &SRapportVltEntrepriseCree, &SRapportVltEntrepriseCrees, &SRapportVltEntrepriseModif, &SRapportVltEntrepriseModifs},
    {u"Stage", &SRapportVltStageCree, &SRapportVltStageCrees, &SRapportVltStageModif, &SRapportVltStageModifs},
    {u"SujetStage", &SRapportVltSujetStageCree, &SRapportVltSujetStageCrees, nullptr, nullptr},
    {u"TypeStage", &SRapportVltTypeStageCree, &SRapportVltTypeStageCrees, nullptr, nullptr},
    {u"SessionStage", &SRapportVltSessionStageCree, &SRapportVltSessionStageCrees, nullptr, nullptr},
    {u"MaitreStage", &SRapportVltMaitreStageCree, &SRapportVltMaitreStageCrees, nullptr, nullptr},
    {u"ActiviteEnt", &SRapportVltActiviteEntCree, &SRapportVltActiviteEntCrees, nullptr, nullptr},
    {u"FonctionEnt", &SRapportVltFonctionEntCree, &SRapportVltFonctionEntCrees, nullptr, nullptr},
    {u"Appreciation", &SRapportVltAppreciationCree, &SRapportVltAppreciationCrees, nullptr, nullptr},
    {u"Service", &SRapportVltServiceCree, &SRapportVltServiceCrees, nullptr, nullptr},
    {u"SousMatiere", &SRapportVltSousMatiereCree, &SRapportVltSousMatiereCrees, nullptr, nullptr},
    {u"Repas", &SRapportVltRepasCree, &SRapportVltRepasCrees, &SRapportVltRepasModif, &SRapportVltRepasModifs},
    {u"Aliment", &SRapportVltAlimentCree, &SRapportVltAlimentCrees, nullptr, nullptr},
    {u"Parente", &SRapportVltParenteCree, &SRapportVltParenteCrees, nullptr, nullptr},
    {u"StatutElv", &SRapportVltStatutElvCree, &SRapportVltStatutElvCrees, nullptr, nullptr},
    {u"RegimeElv", &SRapportVltRegimeElvCree, &SRapportVltRegimeElvCrees, nullptr, nullptr},
    {u"GroupeElv", &SRapportVltGroupeElvCree, &SRapportVltGroupeElvCrees, &SRapportVltGroupeElvModif, &SRapportVltGroupeElvModifs},
    {u"Etablissement", &SRapportVltEtablissementCree, &SRapportVltEtablissementCrees, nullptr, nullptr},
    {u"MEF", &SRapportVltMEFCree, &SRapportVltMEFCrees, nullptr, nullptr},
    {u"Progression", &SRapportVltProgressionCree, &SRapportVltProgressionCrees, nullptr, nullptr},
    {u"Dossier", &SRapportVltDossierCree, &SRapportVltDossierCrees, nullptr, nullptr},
    {u"Contenu", &SRapportVltContenuCree, &SRapportVltContenuCrees, &SRapportVltContenuModif, &SRapportVltContenuModifs},
    {u"Niveau", &SRapportVltNiveauCree, &SRapportVltNiveauCrees, nullptr, nullptr},
    {u"Pilier", &SRapportVltPilierCree, &SRapportVltPilierCrees, nullptr, nullptr},
    {u"Competence", &SRapportVltCompetenceCree, &SRapportVltCompetenceCrees, nullptr, nullptr},
    {u"Item", &SRapportVltItemCree, &SRapportVltItemCrees, nullptr, nullptr},
    {u"SouItem", &SRapportVltSouItemCree, &SRapportVltSouItemCrees, nullptr, nullptr},
    {u"FamGen", &SRapportVltFamGenCree, &SRapportVltFamGenCrees, nullptr, nullptr},
    {u"C_EntiteCieAssurance", &SRapportVltCieAssuranceCree, &SRapportVltCieAssuranceCrees, nullptr, nullptr},
    {u"C_EntiteSiegeSocial", &SRapportVltSiegeSocialCree, &SRapportVltSiegeSocialCrees, nullptr, nullptr},
  };
  // Keys are identifiers, not labels: they carry no accents, are each listed once, and may differ
  // from the word the user reads. Pilier is reported as "compétence" whereas Competence is
  // reported as "domaine", Niveau as "palier", SousFamille as "rubrique" and Aliment as "plat", so
  // an entry should be searched by key and not by its sentence. The last two keys, for insurers
  // and head offices, keep a C_Entite prefix the others lack. What is counted varies too: the
  // plural for Matiere, Eleve and Professeur speaks of modifications made, that for Classe or
  // Entreprise of entities modified.
  return Messages;
}

// Declares no field itself; it only stores the base that is current at the moment of the call. The
// method is virtual and the concrete imports override it to make their fields, so an override has
// to call this version for FXiBase to be set, and to do so before anything that uses the base. The
// value is not followed afterwards: if another base becomes current later, FXiBase keeps the
// earlier one until fields are declared again.
void TImportVLT::DeclarerChamps() { FXiBase = GetBaseXiVltCourante(); }

// Prepares a run in two steps, the general one and then the wording proper to this product. A
// derived import that overrides it, as the internship ones do, must call up the chain, or its
// report is left without the sentences of the table above.
void TImportVLT::InitialiserImport(TCorrespondanceImport& ACorresp) {
  // The class name in front makes this a direct call to the parent's version; without it the
  // virtual call would come back here and recurse without end. The mapping is passed on by
  // reference, so the parent works on the caller's own object and whatever it changes there is
  // seen by the rest of the run.
  TImportAvecRapport::InitialiserImport(ACorresp);
  // Every import of this family receives the whole table, whatever entities it handles, because
  // one row can create entities of other kinds along the way: a trainee's row may also add a
  // company, a tutor, a subject or a session, and each needs its sentence.
  InitialiserTexteRapport(MessagesRapportImportVLT());
}

// Tells whether the current row really gives a value for a field, which importers ask before
// changing an existing entity. False means "leave it as it is", not "clear it": a company whose
// activity column is mapped but empty on this row keeps the activity it had. The function takes no
// row, so the answer concerns the value the field holds at the time of the call, and the row's
// values must have been put in the fields first.
Boolean ChampDonneImport(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) {
  // The order matters, since each test is reached only when the one before it holds. The null test
  // comes first because a field pointer stays null when an import does not declare that field, as
  // with FRespIndic, and the last test dereferences it. Next the mapping must include the field,
  // then its value must be filled. So an undeclared field, a declared field without a column, and
  // a mapped column with nothing in it all give false, and only a mapped and filled field gives
  // true.
  return AChamp != nullptr && ACorresp.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
}

}  // namespace qv
