/*
 * Sets up the staging of an STS_EDT file: which XML nodes open which tables, and in what order the
 * tables stand. TFichierXMLStsWeb gives the reader the node names, while row elements such as
 * TYPE_AHE are declared by the article classes themselves. TBaseDbXMLStsWeb then declares that
 * file kind and one table per element class. Every class named in an association also has its
 * table in DeclarerTables, so a new element of this kind needs an entry in both lists.
 */
#include "imports/national/stsweb/BaseDbXMLStsWeb.h"

#include "core/config/Registre.h"
#include "imports/national/DbXMLReader.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTAnneeScolaire.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTCivilite.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTContrat.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDisciplineProfesseur.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivision.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivisionAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTEnseignant.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTGroupe.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMatiere.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMef.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefStat4.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTModCours.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProfesseurPrincipal.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProgramme.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTauxPond.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTypeAHE.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUaj.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUajAcademie.h"
#include "imports/national/stsweb/TableDbXMLStsWeb.h"

namespace qv {

void TFichierXMLStsWeb::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  // The root name repeats FNoeudRacine from the constructor, so the two have to change together.
  AReader.AjouterAssociation(u"STS_EDT", TN_NoeudRacine, nullptr);
  // The containers only group other nodes, so no article class goes with them.
  AReader.AjouterAssociation(u"PARAMETRES", TN_NoeudConteneur, nullptr);
  AReader.AjouterAssociation(u"NOMENCLATURES", TN_NoeudConteneur, nullptr);
  AReader.AjouterAssociation(u"DONNEES", TN_NoeudConteneur, nullptr);
  AReader.AjouterAssociation(u"STRUCTURE", TN_NoeudConteneur, nullptr);
  // This kind stands for the table and its article at once: UAJ has no list element around it,
  // unlike TYPE_AHE inside TYPES_AHE.
  AReader.AjouterAssociation(u"UAJ", TN_NoeudTableArticle, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTUaj>());
  AReader.AjouterAssociation(u"ACADEMIE", TN_NoeudTableArticle, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTUajAcademie>());
  AReader.AjouterAssociation(u"ANNEE_SCOLAIRE", TN_NoeudTableArticle, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTAnneeScolaire>());
  // Here the plural element opens the table, and the row element inside it comes from the Noeuds
  // list of the article class.
  AReader.AjouterAssociation(u"TYPES_AHE", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTTypeAHE>());
  AReader.AjouterAssociation(u"CIVILITES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTCivilite>());
  AReader.AjouterAssociation(u"MEFSTATS4", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMefStat4>());
  AReader.AjouterAssociation(u"TAUX_PONDS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTTauxPond>());
  AReader.AjouterAssociation(u"MODS_COURS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTModCours>());
  AReader.AjouterAssociation(u"CONTRATS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTContrat>());
  AReader.AjouterAssociation(u"MATIERES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMatiere>());
  AReader.AjouterAssociation(u"MEFS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMef>());
  AReader.AjouterAssociation(u"PROGRAMMES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTProgramme>());
  AReader.AjouterAssociation(u"INDIVIDUS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTIndividu>());
  AReader.AjouterAssociation(u"PROFS_PRINC", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTProfesseurPrincipal>());
  AReader.AjouterAssociation(u"DISCIPLINES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDisciplineProfesseur>());
  AReader.AjouterAssociation(u"DIVISIONS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDivision>());
  // No class is named for this node, nor for MEFS_APPARTENANCE and SERVICES. A service, for
  // example, belongs to the division or group around it, which LierAuParent finds from the parent
  // article.
  AReader.AjouterAssociation(u"DIVISIONS_APPARTENANCE", TN_NoeudTable, nullptr);
  AReader.AjouterAssociation(u"MEFS_APPARTENANCE", TN_NoeudTable, nullptr);
  AReader.AjouterAssociation(u"GROUPES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTGroupe>());
  AReader.AjouterAssociation(u"SERVICES", TN_NoeudTable, nullptr);
}

void TBaseDbXMLStsWeb::DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) {
  // The creation function is passed, not an object, so the file is made later by the code that
  // uses the list.
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLStsWeb>);
}

void TBaseDbXMLStsWeb::DeclarerTables(TListeDefinitionsTables& AListe) {
  // The tables all start with the plain STSWEB table class. AdapterDefinitionTable in the
  // product's base puts its own article and table classes in their place.
  const TypeClasseTableDbXML Table = ClasseTableDbXMLDe<TTableDbXMLStsWeb>();
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTUaj>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTUajAcademie>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTAnneeScolaire>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTTypeAHE>());
  // Civilities stand before individuals, whose transfer reads the code and index of their
  // civility.
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTCivilite>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMefStat4>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTTauxPond>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTModCours>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTContrat>());
  // Subjects stand before services because a service sends the school number of its subject, which
  // the subject's own transfer stores.
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMatiere>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMef>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMefAppartenance>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTProgramme>());
  // The teachers of a service need a table but have no product transfer class: the service article
  // reads them by reference.
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTEnseignant>());
  // Individuals stand before disciplines and divisions, which ask ProfesseurLie for a teacher's
  // number. In the opposite order, individuals not yet linked would give teacher 0.
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTIndividu>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTProfesseurPrincipal>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDisciplineProfesseur>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDivision>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTGroupe>());
  // Services come after both divisions and groups, since either can be their Structure. Placed
  // earlier, they would look for the number of a structure that has not been transferred yet.
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTService>());
  AjouterDefinitionTable(AListe, Table, ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDivisionAppartenance>());
}

// This reads the same session value that MemoriserChemin writes, so the folder kept by one import
// is offered to the next.
String TBaseDbXMLStsWeb::GetCheminMemorise() { return LireValeurSession(CValeurSessionImportStsWeb); }

void TBaseDbXMLStsWeb::MemoriserChemin(const String& AChemin) { EcrireValeurSession(CValeurSessionImportStsWeb, AChemin); }

}  // namespace qv
