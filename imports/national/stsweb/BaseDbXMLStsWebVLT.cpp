/*
 * Runs one product import of an STSWEB file, from options to report. ExecuterImportStsWeb builds a
 * base, copies the options into it, runs it and collects the outcome. ChoisirFichiers turns the
 * options into the file path and the tables to leave out, and AdapterDefinitionTable replaces the
 * model's classes with the product's.
 */
#include "imports/national/stsweb/BaseDbXMLStsWebVLT.h"

#include "imports/national/stsweb/ArticlesDbStsWebVLT.h"

namespace qv {

TBaseDbXMLStsWebVLT::TBaseDbXMLStsWebVLT(IServicesStsWebVLT& AServices)
    : TBaseDbXMLProduit(u"TBaseDbXMLStsWebVLT"), FServices(AServices) {}

Boolean TBaseDbXMLStsWebVLT::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) {
  // Without a path the choice fails before any state is changed.
  if (FOptions.Fichier.empty()) return false;
  FCheminsDonnes = {{u"STS_EDT", FOptions.Fichier}};
  if (!TBaseDbXMLStsWeb::ChoisirFichiers(AFichiers, AChemin)) return false;
  // Tables are named by their product class, the one AdapterDefinitionTable installs. The list is
  // only added to, which suits a base built for a single import.
  auto Sauter = [this](TypeClasseTableDbXML AClasse) { FClassesTablesNonTransferees.push_back(AClasse); };
  if (!FOptions.AvecMEF) {
    Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebMEFVLT>());
    Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebProgrammeVLT>());
    Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebMEFAppartenanceVLT>());
  }
  if (!FOptions.AvecEnseignants) {
    Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebIndividuVLT>());
    Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebProfesseurPrincipalVLT>());
  }
  if (!FOptions.AvecClasses) Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebDivisionVLT>());
  if (!FOptions.AvecServices) Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebServiceVLT>());
  if (!FOptions.AvecGroupes) Sauter(ClasseTableDbXMLDe<TTableDbXMLStsWebGroupeVLT>());
  return true;
}

void TBaseDbXMLStsWebVLT::AdapterDefinitionTable(TDefinitionTable& ADefinition, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TypeClasseArticleDbXML Article = nullptr;
  TypeClasseTableDbXML Table = nullptr;
  // A class without a product version, such as the teachers of a service, keeps its definition and
  // is not an error.
  if (!ClassesStsWebVLT(ADefinition.FClasseArticle, Article, Table)) return;
  ADefinition.FClasseArticle = Article;
  // A null table class means only the article class changes.
  if (Table) ADefinition.FClasseTable = Table;
}

Integer TBaseDbXMLStsWebVLT::NombreArticlesATransferer() {
  return NombreArticlesDe<TArticleDbStsWebSTSEDTUaj, TArticleDbStsWebSTSEDTUajAcademie, TArticleDbStsWebSTSEDTTypeAHE,
                          TArticleDbStsWebSTSEDTCivilite, TArticleDbStsWebSTSEDTMefStat4,
                          TArticleDbStsWebSTSEDTTauxPond, TArticleDbStsWebSTSEDTModCours,
                          TArticleDbStsWebSTSEDTContrat, TArticleDbStsWebSTSEDTMef,
                          TArticleDbStsWebSTSEDTMefAppartenance, TArticleDbStsWebSTSEDTProgramme,
                          TArticleDbStsWebSTSEDTIndividu, TArticleDbStsWebSTSEDTProfesseurPrincipal,
                          TArticleDbStsWebSTSEDTDisciplineProfesseur, TArticleDbStsWebSTSEDTDivision,
                          TArticleDbStsWebSTSEDTDivisionAppartenance, TArticleDbStsWebSTSEDTGroupe>();
}

Boolean TBaseDbXMLStsWebVLT::CorrespondanceValidee(Integer AListe) {
  return FServices.CorrespondanceValidee(AListe, [this](const String& ALigne) { TracerLigne(KGenreTraceNormal, ALigne, true); });
}

TBilanImportStsWeb ExecuterImportStsWeb(IServicesStsWebVLT& AServices, const TOptionsImportStsWeb& AOptions) {
  TBilanImportStsWeb Bilan;
  TBaseDbXMLStsWebVLT Base(AServices);
  // The options go in before the run because ChoisirFichiers reads them. The base ends with this
  // function, so the outcome and report are put into Bilan first.
  Base.FOptions = AOptions;
  Base.FAvecTraces = AOptions.AvecTraces;
  Base.ExecuterAvecInterruption(AOptions.Interrompre, Bilan.Annule);
  Bilan.Reussi = Base.Reussi();
  Bilan.Rapport = Base.LignesRapport();
  return Bilan;
}

}  // namespace qv
