// The product's SCONET import over the staging base of BaseDbXMLSconet.h: every element class
// replaced by the product's subclass (ArticlesDbSconetVLT.h), five tables by the product's table
// classes (TableDbXMLSconetVLT.h), the operator's options and the state the transfer shares, the
// progress on the wait window "Import et mise à jour des données", the product's tables of the
// timetable import made for the run (classes and groups the correspondence screen pairs), and the
// deletion, at the end, of the students who left. The school base is reached through the school
// side's services (ServicesSconetVLT.h).
//
// One run changes the school base inside one transaction of that base, which the caller opens and
// ends: Reussi tells it whether the run read and transferred without a blocking status, a
// cancellation or an exception, the only run it may commit; any other is rolled back whole.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "imports/national/BaseDbXMLProduit.h"
#include "imports/national/sconet/BaseDbXMLSconet.h"
#include "imports/national/sconet/ServicesSconetVLT.h"

namespace qv {

class TBaseDbXMLSconetVLT : public TBaseDbXMLProduit<TBaseDbXMLSconet> {
 public:
  explicit TBaseDbXMLSconetVLT(IServicesSconetVLT& AServices);
  ~TBaseDbXMLSconetVLT() override;

  // The students to delete at the end of the transfer.
  Boolean EleveASupprimer(Cardinal ANumero) const { return FElevesASupprimer.count(ANumero) != 0; }
  void AjouterEleveASupprimer(Cardinal ANumero) { FElevesASupprimer.insert(ANumero); }
  void RetirerEleveASupprimer(Cardinal ANumero) { FElevesASupprimer.erase(ANumero); }
  // The staging students the later tables skip.
  Boolean EleveIgnore(TArticle* AArticle) const;
  void IgnorerEleve(TArticle* AArticle);
  // AArticle stands for the school student ANumero from now on: the staging student that stood
  // for him before is skipped by the later tables.
  void IgnorerAnciensTransferts(TArticle* AArticle, Cardinal ANumero);
  // The article of the table of that class whose field holds exactly that text (the first in
  // number order); nil when none. Each table's texts are read once per run.
  TArticleDbXML* ArticleDeChamp(TypeClasseArticle AClasse, Integer AChamp, const String& AValeur);
  // The articles of the table of that class whose reference field refers to AReference, in number
  // order; each table read once per run.
  const std::vector<TArticleDbXML*>& ArticlesReferencant(TypeClasseArticle AClasse, Integer AChamp, TArticle* AReference);

  // The staging students matched by the school side, which the students' correspondence screen
  // may link to another school student.
  void NoterEleveCorrespondant(TArticle* AArticle) {
    if (AArticle) FElevesCorrespondants.push_back(AArticle->GetReference());
  }
  Boolean EleveCorrespondant(TArticle* AArticle) const;

  // The students to delete, in number order.
  TCardinalDynArray ElevesASupprimer() const { return TCardinalDynArray(FElevesASupprimer.begin(), FElevesASupprimer.end()); }
  void SetDateReferenceEleve(TDateTime ADate) { FDateReferenceEleve = ADate; }

  Boolean AvecTransfert() override { return true; }
  Boolean PeutExecuter() override { return true; }
  void ApresTransfert(TRef<IErreurStatut>& AErreur) override { AErreur = nullptr; }
  // The product's classes for the forty-one SCONET classes.
  void AdapterDefinitionTable(TDefinitionTable& ADefinition, TRef<IErreurStatut>& AErreur) override;
  // The inherited check, then the establishment's code given to a principal establishment
  // without one.
  void AvantTransfertTables(TRef<IErreurStatut>& AErreur) override;
  void LireFichiers(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) override;
  // The deletion of the students who left.
  void ApresTransfertTables(TRef<IErreurStatut>& AErreur) override;

  IServicesSconetVLT& Services() const { return FServices; }
  // The correspondence screen of that list over the run's product tables; a headless cancel's
  // lines go to the report. Its answer.
  Integer AfficherCorrespondance(Integer AListe);

  TDateTime FDateReferenceEleve = 0;
  Boolean FEleveCorrespondant = false;
  Cardinal FNumeroEleveCorrespondance = 0;
  Boolean FImporterNouvellesDonnees = false;
  Boolean FMiseAJour = false;

 private:
  std::set<Cardinal> FElevesASupprimer;
  TListeArticles FElevesIgnores;
  std::map<std::pair<TTableDbXML*, Integer>, std::map<String, TArticleDbXML*>> FParChamp;
  std::map<std::pair<TTableDbXML*, Integer>, std::map<TArticle*, std::vector<TArticleDbXML*>>> FParReference;
  TListeArticles FElevesCorrespondants;
  // The last staging student linked to each school student.
  std::map<Cardinal, TypeReferenceArticle> FElevesLies;
  IServicesSconetVLT& FServices;

 protected:
  // The articles of the reference data, structures, students and their guardians.
  Integer NombreArticlesATransferer() override;
  // The run between the product's tables made and freed.
  void DebuterRunProduit() override { FServices.DebuterRun(); }
  void TerminerRunProduit() override { FServices.TerminerRun(); }
};


}  // namespace qv
