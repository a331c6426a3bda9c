#include "imports/national/stsweb/BaseDbXMLStsWebVLT.h"

#include "core/base/ResourceString.h"
#include "imports/national/stsweb/ArticlesDbStsWebVLT.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SImportEtMiseAJourStsWeb, u"Import et mise à jour des données")
QV_RESOURCESTRING(SPreparationImportStsWeb, u"Préparation de l'import")
QV_RESOURCESTRING(SImportDansVelTracStsWeb, u"Import dans VelTrac ...")

template <class T>
Integer NombreDe(const TBaseDbXML& ABase) {
  TTableDbXML* Table = ABase.TableDeClasse(ClasseArticleDe<T>());
  return Table ? Table->NombreArticles() : 0;
}
}  // namespace

TBaseDbXMLStsWebVLT::TBaseDbXMLStsWebVLT(IServicesStsWebVLT& AServices)
    : TBaseDbXMLStsWeb(u"TBaseDbXMLStsWebVLT"), FServices(AServices) {}

Boolean TBaseDbXMLStsWebVLT::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) {
  if (FOptions.Fichier.empty()) return false;
  FCheminsDonnes = {{u"STS_EDT", FOptions.Fichier}};
  if (!TBaseDbXMLStsWeb::ChoisirFichiers(AFichiers, AChemin)) return false;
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
  if (!ClassesStsWebVLT(ADefinition.FClasseArticle, Article, Table)) return;
  ADefinition.FClasseArticle = Article;
  if (Table) ADefinition.FClasseTable = Table;
}

void TBaseDbXMLStsWebVLT::TransfererTables(TRef<IErreurStatut>& AErreur) {
  IFichePatienceDbXML* Fiche = GetFichePatience();
  Fiche->Afficher();
  Fiche->SetPosition(0);
  Fiche->SetTitre(Texte(SImportDansVelTracStsWeb));
  Fiche->SetMaximum(
      NombreDe<TArticleDbStsWebSTSEDTUaj>(*this) + NombreDe<TArticleDbStsWebSTSEDTUajAcademie>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTTypeAHE>(*this) + NombreDe<TArticleDbStsWebSTSEDTCivilite>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTMefStat4>(*this) + NombreDe<TArticleDbStsWebSTSEDTTauxPond>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTModCours>(*this) + NombreDe<TArticleDbStsWebSTSEDTContrat>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTMef>(*this) + NombreDe<TArticleDbStsWebSTSEDTMefAppartenance>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTProgramme>(*this) + NombreDe<TArticleDbStsWebSTSEDTIndividu>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTProfesseurPrincipal>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTDisciplineProfesseur>(*this) + NombreDe<TArticleDbStsWebSTSEDTDivision>(*this) +
      NombreDe<TArticleDbStsWebSTSEDTDivisionAppartenance>(*this) + NombreDe<TArticleDbStsWebSTSEDTGroupe>(*this));
  try {
    TBaseDbXMLStsWeb::TransfererTables(AErreur);
  } catch (...) {
    Fiche->Masquer();
    throw;
  }
  Fiche->Masquer();
  FTransfertFait = true;
  FReussi = !AErreur || !(AErreur->AvecErreur() || AErreur->EstAnnulation());
}

void TBaseDbXMLStsWebVLT::Executer(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) {
  FReussi = false;
  FTransfertFait = false;
  ModeMiseAJour = FOptions.ModeMiseAJour;
  FServices.DebuterRun(ModeMiseAJour);
  struct TFin {
    IServicesStsWebVLT& Services;
    ~TFin() {
      try {
        Services.TerminerRun();
      } catch (...) {
      }
    }
  } Fin{FServices};
  TBaseDbXMLStsWeb::Executer(AAnnule, AErreur);
  if (AAnnule || !FTransfertFait) FReussi = false;
}

IFichePatienceDbXML* TBaseDbXMLStsWebVLT::GetFichePatience() {
  if (!FFichePatience) {
    IFichePatienceDbXML* Fiche = TBaseDbXMLStsWeb::GetFichePatience();
    Fiche->SetTitre(Texte(SImportEtMiseAJourStsWeb));
    Fiche->SetTitre(Texte(SPreparationImportStsWeb));
  }
  return FFichePatience.get();
}

Boolean TBaseDbXMLStsWebVLT::CorrespondanceValidee(Integer AListe) {
  return FServices.CorrespondanceValidee(AListe, [this](const String& ALigne) { TracerLigne(KGenreTraceNormal, ALigne, true); });
}

TBilanImportStsWeb ExecuterImportStsWeb(IServicesStsWebVLT& AServices, const TOptionsImportStsWeb& AOptions) {
  TBilanImportStsWeb Bilan;
  TBaseDbXMLStsWebVLT Base(AServices);
  Base.FOptions = AOptions;
  Base.FAvecTraces = AOptions.AvecTraces;
  if (AOptions.Interrompre)
    if (auto* Fiche = dynamic_cast<TFichePatienceSansAffichage*>(Base.GetFichePatience()))
      Fiche->FInterrompre = [F = AOptions.Interrompre](TFichePatienceSansAffichage&) { return F(); };
  TRef<IErreurStatut> Erreur;
  Base.Executer(Bilan.Annule, Erreur);
  Bilan.Reussi = Base.Reussi();
  Bilan.Rapport = Base.LignesRapport();
  return Bilan;
}

}  // namespace qv
