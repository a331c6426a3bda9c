// The product's run over the staging base of a national export (SCONET's or STSWEB's): the
// school side's run begun before the staging base's own and ended after it whatever happens (a
// failure of that end dropped), the transfer of the tables with its gauge on the wait window
// "Import et mise à jour des données", and whether the run may commit; and the link of a staging
// article to the school record it stands for.
//
// TBaseImport is the export model's staging base; the product's base derives from
// TBaseDbXMLProduit<TBaseImport> and gives the gauge's maximum and the school side's start and
// end.
#pragma once

#include <functional>

#include "imports/national/BaseDbXML.h"

namespace qv {

// The wait window's titles of the product's runs: "Import et mise à jour des données", then
// "Préparation de l'import".
void TitrerFichePatienceProduit(IFichePatienceDbXML& AFiche);
// ATransfert with the window shown at 0 over AMaximum under "Import dans VelTrac ...", hidden
// again when it returns or raises (the exception going on).
void TransfererAvecJauge(IFichePatienceDbXML& AFiche, Integer AMaximum, const std::function<void()>& ATransfert);

// The staging article stands for that school record from now on.
void LierArticle(TArticleDbXML& AArticle, Cardinal ANumero);
// The school record a staging reference stands for; 0 for an empty or unlinked reference.
Cardinal NumeroLie(const TRef<TArticle>& AReference);

template <class TBaseImport>
class TBaseDbXMLProduit : public TBaseImport {
 public:
  using TBaseImport::TBaseImport;

  // The transfer with its gauge; its status is kept for the run's end (Reussi).
  void TransfererTables(TRef<IErreurStatut>& AErreur) override {
    TransfererAvecJauge(*this->GetFichePatience(), NombreArticlesATransferer(),
                        [&] { TBaseImport::TransfererTables(AErreur); });
    FTransfertFait = true;
    FReussi = !AErreur || !(AErreur->AvecErreur() || AErreur->EstAnnulation());
  }
  // The run between the school side's start and end.
  void Executer(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) override {
    OublierRun();
    DebuterRunProduit();
    struct TFin {
      TBaseDbXMLProduit& Base;
      ~TFin() {
        try {
          Base.TerminerRunProduit();
        } catch (...) {
        }
      }
    } Fin{*this};
    TBaseImport::Executer(AAnnule, AErreur);
    if (AAnnule || !FTransfertFait) FReussi = false;
  }
  // The run with AInterrompre, when given, asked between two articles by a window without
  // display; AAnnule tells whether it was cancelled.
  void ExecuterAvecInterruption(const std::function<Boolean()>& AInterrompre, Boolean& AAnnule) {
    if (AInterrompre)
      if (auto* Fiche = dynamic_cast<TFichePatienceSansAffichage*>(this->GetFichePatience()))
        Fiche->FInterrompre = [F = AInterrompre](TFichePatienceSansAffichage&) { return F(); };
    TRef<IErreurStatut> Erreur;
    Executer(AAnnule, Erreur);
  }
  IFichePatienceDbXML* GetFichePatience() override {
    if (!this->FFichePatience) TitrerFichePatienceProduit(*TBaseImport::GetFichePatience());
    return this->FFichePatience.get();
  }

  // The run read and transferred every table without a blocking status or a cancellation.
  Boolean Reussi() const { return FReussi; }

 protected:
  // The gauge's maximum: the articles of the tables the transfer goes through.
  virtual Integer NombreArticlesATransferer() = 0;
  virtual void DebuterRunProduit() = 0;
  virtual void TerminerRunProduit() = 0;
  // Neither transferred nor successful, as a new reading starts.
  void OublierRun() {
    FReussi = false;
    FTransfertFait = false;
  }
  // The articles of the base's tables of these element classes (a table it lacks counts 0).
  template <class... T>
  Integer NombreArticlesDe() const {
    return (0 + ... + NombreArticlesDeClasse(ClasseArticleDe<T>()));
  }

 private:
  Integer NombreArticlesDeClasse(TypeClasseArticle AClasse) const {
    TTableDbXML* Table = this->TableDeClasse(AClasse);
    return Table ? Table->NombreArticles() : 0;
  }
  Boolean FReussi = false;
  Boolean FTransfertFait = false;
};

}  // namespace qv
