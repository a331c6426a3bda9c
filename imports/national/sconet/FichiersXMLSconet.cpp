/*
 * Describes, for each kind of export file, the elements a reader should expect at its first level
 * and the article class each one fills. A shared constructor stores the root name, two inspection
 * flags and a list of table nodes, and each kind is just a constructor supplying those values.
 * When a file is about to be read, the stored list is turned into associations on the reader,
 * after three entries common to all kinds. The base also decides which folder is remembered,
 * depending on whether the file came out of an archive.
 */
#include "imports/national/sconet/FichiersXMLSconet.h"

#include <filesystem>

#include "imports/national/sconet/ArticlesDbSconet.h"

namespace qv {

namespace {
// Builds the node of an element that is a table only. The address of the class function is stored,
// not its result, so the article class is asked for only when the associations are made.
template <class T>
TNoeudDbXML Table(const char16_t* ANom) {
  return {ANom, TN_NoeudTable, &ClasseArticleDbXMLDe<T>};
}
// Same construction for an element that is at once the table and its article, as with "UAJ", which
// has no separate element for the row.
template <class T>
TNoeudDbXML TableEtArticle(const char16_t* ANom) {
  return {ANom, TN_NoeudTableArticle, &ClasseArticleDbXMLDe<T>};
}
}  // namespace

TFichierXMLSconet::TFichierXMLSconet(const char16_t* ANoeudRacine, Boolean ATestCoherence, Boolean ATestPresenceAdresse,
                                     std::vector<TNoeudDbXML> ATables)
    : FTestCoherence(ATestCoherence), FTestPresenceAdresse(ATestPresenceAdresse), FTables(std::move(ATables)) {
  // The root name belongs to the inherited class, so it is assigned in the body; a constructor's
  // initialiser list cannot name an inherited member.
  FNoeudRacine = ANoeudRacine;
}

// The same element name can lead to different classes according to the kind: "BOURSES" is a
// reference table in the nomenclature file and a student table in the student file, and "ADRESSES"
// differs between students and guardians. The associations must therefore come from the kind of
// the file being read.
void TFichierXMLSconet::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  AReader.AjouterAssociation(FNoeudRacine, TN_NoeudRacine, nullptr);
  // The root and the container carry no article class, as they only enclose the tables.
  AReader.AjouterAssociation(u"DONNEES", TN_NoeudConteneur, nullptr);
  AReader.AjouterAssociation(u"PARAMETRES", TN_NoeudTableArticle, ClasseArticleDbXMLDe<TArticleDbSconetBEEParametres>());
  for (const TNoeudDbXML& T : FTables) AReader.AjouterAssociation(T.Nom, T.Type, T.Classe());
}

// For an archive at /exports/juin/base.zip the result is /exports/juin, not the folder it was
// unpacked into. An archive given as a bare file name has no parent, so the result is then empty.
String TFichierXMLSconet::CheminAMemoriser() const {
  return FCheminZIP.empty() ? TFichierXML::CheminAMemoriser()
                            : String(std::filesystem::path(FCheminZIP).parent_path().u16string());
}

// Takes no part in the establishment check, being one of two kinds with that flag off.
TFichierXMLSconetGeographie::TFichierXMLSconetGeographie()
    : TFichierXMLSconet(u"BEE_GEOGRAPHIQUE", false, false,
                        {Table<TArticleDbSconetBEEGeoPaysNationalite>(u"PAYS_NATIONALITES"),
                         Table<TArticleDbSconetBEEGeoDepartement>(u"DEPARTEMENTS"),
                         Table<TArticleDbSconetBEEGeoCommune>(u"COMMUNES")}) {}

// The first two entries are single-article tables, the last two are ordinary tables of several
// articles.
TFichierXMLSconetCommun::TFichierXMLSconetCommun()
    : TFichierXMLSconet(u"BEE_COMMUN", true, false,
                        {TableEtArticle<TArticleDbSconetBEECommunUAJ>(u"UAJ"),
                         TableEtArticle<TArticleDbSconetBEECommunAnneeScolaire>(u"ANNEE_SCOLAIRE"),
                         Table<TArticleDbSconetBEECommunPeriodePedagogique>(u"PERIODES_PEDAGOGIQUES"),
                         Table<TArticleDbSconetBEECommunCalendrierFermeture>(u"CALENDRIERS_FERMETURES")}) {}

TFichierXMLSconetNomenclature::TFichierXMLSconetNomenclature()
    : TFichierXMLSconet(u"BEE_NOMENCLATURES", true, false,
                        {Table<TArticleDbSconetBEENomencMEF>(u"MEFS"),
                         Table<TArticleDbSconetBEENomencMatiere>(u"MATIERES"),
                         Table<TArticleDbSconetBEENomencProgramme>(u"PROGRAMMES"),
                         Table<TArticleDbSconetBEENomencOptionObligatoire>(u"OPTIONS_OBLIGATOIRES"),
                         Table<TArticleDbSconetBEENomencModaliteElection>(u"MODALITES_ELECTION"),
                         Table<TArticleDbSconetBEENomencRegime>(u"REGIMES"),
                         Table<TArticleDbSconetBEENomencLienParente>(u"LIENS_PARENTE"),
                         Table<TArticleDbSconetBEENomencBourse>(u"BOURSES"),
                         Table<TArticleDbSconetBEENomencProfession>(u"PROFESSIONS"),
                         Table<TArticleDbSconetBEENomencSituationEmploi>(u"SITUATIONS_EMPLOI"),
                         Table<TArticleDbSconetBEENomencPCSSituation>(u"PCS_SITUATIONS_EMPLOI"),
                         Table<TArticleDbSconetBEENomencProvenance>(u"PROVENANCES"),
                         Table<TArticleDbSconetBEENomencMotifSortie>(u"MOTIFS_SORTIE"),
                         Table<TArticleDbSconetBEENomencStatutEleve>(u"STATUTS_ELEVE"),
                         Table<TArticleDbSconetBEENomencContrat>(u"CONTRATS"),
                         Table<TArticleDbSconetBEENomencTypeEtablissement>(u"TYPES_ETABLISSEMENT")}) {}

// Only first-level tables are listed. TArticleDbSconetBEEEleveStructures, whose articles the
// transfer counts, is a different class from the one given here for "STRUCTURES".
TFichierXMLSconetEleve::TFichierXMLSconetEleve()
    : TFichierXMLSconet(u"BEE_ELEVES", true, false,
                        {Table<TArticleDbSconetBEEEleveEleve>(u"ELEVES"),
                         Table<TArticleDbSconetBEEEleveOption>(u"OPTIONS"),
                         Table<TArticleDbSconetBEEEleveStructuresEleve>(u"STRUCTURES"),
                         Table<TArticleDbSconetBEEEleveBourse>(u"BOURSES"),
                         Table<TArticleDbSconetBEEEleveAdresse>(u"ADRESSES")}) {}

// The only kind whose inspection also looks for addresses, hence the second flag set to true.
TFichierXMLSconetResponsable::TFichierXMLSconetResponsable()
    : TFichierXMLSconet(u"BEE_RESPONSABLES", true, true,
                        {Table<TArticleDbSconetBEERespPersonne>(u"PERSONNES"),
                         Table<TArticleDbSconetBEERespResponsableEleve>(u"RESPONSABLES"),
                         Table<TArticleDbSconetBEERespAdresse>(u"ADRESSES")}) {}

TFichierXMLSconetEtablissement::TFichierXMLSconetEtablissement()
    : TFichierXMLSconet(u"BEE_ETABLISSEMENTS", false, false,
                        {Table<TArticleDbSconetBEEEtabmtAcademie>(u"ACADEMIES"),
                         Table<TArticleDbSconetBEEEtabmtEtablissement>(u"ETABLISSEMENTS")}) {}

// Its establishment code is compared with those of the other kinds that have the first flag set:
// common data, nomenclature, students and guardians.
TFichierXMLSconetStructures::TFichierXMLSconetStructures()
    : TFichierXMLSconet(u"BEE_STRUCTURES", true, false,
                        {Table<TArticleDbSconetBEEStructDivision>(u"DIVISIONS"),
                         Table<TArticleDbSconetBEEStructMEFAppartenace>(u"MEFS_APPARTENANCE"),
                         Table<TArticleDbSconetBEEStructGroupe>(u"GROUPES"),
                         Table<TArticleDbSconetBEEStructDivisionsAppartenance>(u"DIVISIONS_APPARTENANCE")}) {}

}  // namespace qv
