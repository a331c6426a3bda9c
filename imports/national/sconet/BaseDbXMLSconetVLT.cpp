#include "imports/national/sconet/BaseDbXMLSconetVLT.h"

#include <algorithm>

#include "core/base/ResourceString.h"
#include "imports/national/sconet/ArticlesDbSconetVLT.h"
#include "imports/national/sconet/ImportSconetVLT.h"
#include "imports/national/sconet/TableDbXMLSconetVLT.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SImportEtMiseAJour, u"Import et mise à jour des données")
QV_RESOURCESTRING(SPreparationImport, u"Préparation de l'import")
QV_RESOURCESTRING(SImportDansVelTrac, u"Import dans VelTrac ...")

// The tables whose articles size the gauge.
template <class T>
Integer NombreDe(const TBaseDbXML& ABase) {
  TTableDbXML* Table = ABase.TableDeClasse(ClasseArticleDe<T>());
  return Table ? Table->NombreArticles() : 0;
}
}  // namespace

TBaseDbXMLSconetVLT::TBaseDbXMLSconetVLT(IServicesSconetVLT& AServices)
    : TBaseDbXMLSconet(u"TBaseDbXMLSconetVLT"), FServices(AServices) {}

TBaseDbXMLSconetVLT::~TBaseDbXMLSconetVLT() {
  FElevesASupprimer.clear();
  FElevesIgnores.clear();
  FElevesLies.clear();
  FElevesCorrespondants.clear();
  FParChamp.clear();
  FParReference.clear();
}

Boolean TBaseDbXMLSconetVLT::EleveIgnore(TArticle* AArticle) const {
  if (!AArticle) return false;
  const TypeReferenceArticle R = AArticle->GetReference();
  return std::any_of(FElevesIgnores.begin(), FElevesIgnores.end(), [&](const TypeReferenceArticle& X) {
    return X.TableArticle == R.TableArticle && X.IndiceArticle == R.IndiceArticle;
  });
}

void TBaseDbXMLSconetVLT::IgnorerEleve(TArticle* AArticle) {
  if (AArticle && !EleveIgnore(AArticle)) FElevesIgnores.push_back(AArticle->GetReference());
}

Boolean TBaseDbXMLSconetVLT::EleveCorrespondant(TArticle* AArticle) const {
  if (!AArticle) return false;
  const TypeReferenceArticle R = AArticle->GetReference();
  return std::any_of(FElevesCorrespondants.begin(), FElevesCorrespondants.end(), [&](const TypeReferenceArticle& X) {
    return X.TableArticle == R.TableArticle && X.IndiceArticle == R.IndiceArticle;
  });
}

void TBaseDbXMLSconetVLT::IgnorerAnciensTransferts(TArticle* AArticle, Cardinal ANumero) {
  if (!AArticle || !ANumero) return;
  const TypeReferenceArticle Moi = AArticle->GetReference();
  const auto Ancien = FElevesLies.find(ANumero);
  if (Ancien != FElevesLies.end() &&
      !(Ancien->second.TableArticle == Moi.TableArticle && Ancien->second.IndiceArticle == Moi.IndiceArticle) &&
      !std::any_of(FElevesIgnores.begin(), FElevesIgnores.end(), [&](const TypeReferenceArticle& X) {
        return X.TableArticle == Ancien->second.TableArticle && X.IndiceArticle == Ancien->second.IndiceArticle;
      }))
    FElevesIgnores.push_back(Ancien->second);
  FElevesLies[ANumero] = Moi;
}

TArticleDbXML* TBaseDbXMLSconetVLT::ArticleDeChamp(TypeClasseArticle AClasse, Integer AChamp, const String& AValeur) {
  TTableDbXML* Table = TableDeClasse(AClasse);
  if (!Table) return nullptr;
  auto [Entree, Nouvelle] = FParChamp.try_emplace({Table, AChamp});
  if (Nouvelle) {
    TListeArticles Liste;
    Table->ListeArticles(0, Liste);
    for (const TypeReferenceArticle& R : Liste)
      if (auto* A = dynamic_cast<TArticleDbXML*>(Table->GetArticleObjet(R.IndiceArticle)))
        Entree->second.try_emplace(A->GetChaine(AChamp), A);
  }
  const auto Trouve = Entree->second.find(AValeur);
  return Trouve == Entree->second.end() ? nullptr : Trouve->second;
}

const std::vector<TArticleDbXML*>& TBaseDbXMLSconetVLT::ArticlesReferencant(TypeClasseArticle AClasse, Integer AChamp,
                                                                             TArticle* AReference) {
  static const std::vector<TArticleDbXML*> Aucun;
  TTableDbXML* Table = TableDeClasse(AClasse);
  if (!Table || !AReference) return Aucun;
  auto [Entree, Nouvelle] = FParReference.try_emplace({Table, AChamp});
  if (Nouvelle) {
    TListeArticles Liste;
    Table->ListeArticles(0, Liste);
    for (const TypeReferenceArticle& R : Liste)
      if (auto* A = dynamic_cast<TArticleDbXML*>(Table->GetArticleObjet(R.IndiceArticle)))
        if (const TRef<TArticle> Cible = A->GetArticleReference(AChamp)) Entree->second[Cible.get()].push_back(A);
  }
  const auto Trouve = Entree->second.find(AReference);
  return Trouve == Entree->second.end() ? Aucun : Trouve->second;
}

void TBaseDbXMLSconetVLT::AdapterDefinitionTable(TDefinitionTable& ADefinition, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const TypeClasseArticleDbXML Produit = ClasseArticleSconetVLT(ADefinition.FClasseArticle);
  if (!Produit) return;
  const TypeClasseArticle Sconet = ADefinition.FClasseArticle->Article;
  ADefinition.FClasseArticle = Produit;
  if (Sconet == ClasseArticleDe<TArticleDbSconetBEEStructDivision>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetStructureDivisionVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEEStructGroupe>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetStructureGroupeVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEEEleveEleve>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetEleveVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEEEleveStructures>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetEleveStructureVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEERespResponsableEleve>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbSconetBEERespResponsableEleveVLT>();
}

void TBaseDbXMLSconetVLT::AvantTransfertTables(TRef<IErreurStatut>& AErreur) {
  TBaseDbXMLSconet::AvantTransfertTables(AErreur);
  if (AErreur || FUAJCommun.empty()) return;
  FServices.DonnerRNEPrincipal(FUAJCommun);
}

void TBaseDbXMLSconetVLT::LireFichiers(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) {
  FParChamp.clear();
  FParReference.clear();
  FReussi = false;
  FTransfertFait = false;
  TBaseDbXMLSconet::LireFichiers(AAnnule, AErreur);
}

void TBaseDbXMLSconetVLT::TransfererTables(TRef<IErreurStatut>& AErreur) {
  IFichePatienceDbXML* Fiche = GetFichePatience();
  Fiche->Afficher();
  Fiche->SetPosition(0);
  Fiche->SetTitre(Texte(SImportDansVelTrac));
  Fiche->SetMaximum(NombreDe<TArticleDbSconetBEENomencMatiere>(*this) + NombreDe<TArticleDbSconetBEENomencProfession>(*this) +
                    NombreDe<TArticleDbSconetBEEStructDivision>(*this) + NombreDe<TArticleDbSconetBEEStructGroupe>(*this) +
                    NombreDe<TArticleDbSconetBEEEleveEleve>(*this) +
                    NombreDe<TArticleDbSconetBEEEleveScolariteAnDernier>(*this) +
                    NombreDe<TArticleDbSconetBEEEleveOptionEleve>(*this) +
                    NombreDe<TArticleDbSconetBEEEleveStructures>(*this) +
                    NombreDe<TArticleDbSconetBEERespResponsableEleve>(*this));
  try {
    TBaseDbXMLSconet::TransfererTables(AErreur);
  } catch (...) {
    Fiche->Masquer();
    throw;
  }
  Fiche->Masquer();
  FTransfertFait = true;
  FReussi = !AErreur || !(AErreur->AvecErreur() || AErreur->EstAnnulation());
}

void TBaseDbXMLSconetVLT::ApresTransfertTables(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (FElevesASupprimer.empty()) return;
  FServices.SupprimerEleves(TCardinalDynArray(FElevesASupprimer.begin(), FElevesASupprimer.end()));
}

void TBaseDbXMLSconetVLT::Executer(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) {
  FReussi = false;
  FTransfertFait = false;
  FServices.DebuterRun();
  struct TFin {
    IServicesSconetVLT& Services;
    ~TFin() {
      try {
        Services.TerminerRun();
      } catch (...) {
      }
    }
  } Fin{FServices};
  TBaseDbXMLSconet::Executer(AAnnule, AErreur);
  if (AAnnule || !FTransfertFait) FReussi = false;
}

IFichePatienceDbXML* TBaseDbXMLSconetVLT::GetFichePatience() {
  if (!FFichePatience) {
    IFichePatienceDbXML* Fiche = TBaseDbXMLSconet::GetFichePatience();
    Fiche->SetTitre(Texte(SImportEtMiseAJour));
    Fiche->SetTitre(Texte(SPreparationImport));
  }
  return FFichePatience.get();
}

Integer TBaseDbXMLSconetVLT::AfficherCorrespondance(Integer AListe) {
  return FServices.AfficherCorrespondance(AListe, [this](const String& ALigne) { TracerLigne(KGenreTraceNormal, ALigne, true); });
}

TBilanImportSconet ExecuterImportSconet(IServicesSconetVLT& AServices, const TOptionsImportSconet& AOptions) {
  TBilanImportSconet Bilan;
  TBaseDbXMLSconetVLT Base(AServices);
  Base.FCheminsDonnes = AOptions.Fichiers;
  Base.FAvecTraces = AOptions.AvecTraces;
  Base.FImporterNouvellesDonnees = AOptions.ImporterNouvellesDonnees;
  Base.FMiseAJour = AOptions.MiseAJour;
  Base.SetDateReferenceEleve(AOptions.DateReferenceEleve);
  for (const String& D : AOptions.DossiersTemporaires) Base.AjouterDossierTemporaire(D);
  Base.FArchives = AOptions.Archives;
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
