// The check of a result's acquisition level: a level given for a kind of result (an evaluation,
// an item, a competence) it is not active for. The correction widens the level, through the
// levels' service, rather than change the result; the call is not guarded, so a refusal ends the
// run.
//
//   QV_VERIFICATEUR_NIVEAU_DACQUISITION(InfosBrevetEleve, NumeroNiveauDAcquisitionSocle, tGVC_Competence,
//       u"NiveauDAcquisition (%d) non actif pour une compétence (InfosBrevetEleve = %d)")
#pragma once

#include "core/base/Format.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/stored/people/VerificationsDor.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

template <class R, Cardinal R::*Champ>
class TVerificationNiveauDAcquisition : public TVerificationArticleDor {
 public:
  // ATexte: the report, filled with the level's number and the article's.
  TVerificationNiveauDAcquisition(TypeGenreValidationCompetence AGenre, const char16_t* ATexte)
      : FGenre(AGenre), FTexte(ATexte) {}

  // A level that is set and missing, or not active for the kind.
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    FNiveau = 0;
    R A{};
    if (!XiObj()->LireArticle(ANumero, &A) || A.*Champ == 0) return;
    const TXiNiveauDAcquisition* Niveaux = Table();
    if (!Niveaux) return;
    if (Niveaux->ArticleExiste(A.*Champ) && Niveaux->GetActifPour(A.*Champ).Contient(FGenre)) return;
    FNiveau = A.*Champ;
    AErreur = NouvelleErreur(Format(FTexte, {FNiveau, ANumero}));
  }
  // At each call: the level made active for the kind too; no report, no second test.
  void Corriger(Cardinal, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    AOptions.Retester = false;
    TBaseXiDor* Base = GetBaseXiDor();
    const TXiNiveauDAcquisition* Niveaux = Table();
    if (!Base || !Niveaux || FNiveau == 0) return;
    TypeChoixValidationCompetence ActifPour = Niveaux->GetActifPour(FNiveau);
    ActifPour.Inclure(FGenre);
    if (const TRef<IServiceNiveauDAcquisition> S = GetServiceNiveauDAcquisition(Base->Services()))
      S->ModifierActifPour(FNiveau, ActifPour);
  }

 private:
  const TXiNiveauDAcquisition* Table() const {
    TBaseXiDor* Base = GetBaseXiDor();
    return Base ? Base->ChercherTable<TXiNiveauDAcquisition>() : nullptr;
  }
  const TypeGenreValidationCompetence FGenre;
  const char16_t* const FTexte;
  Cardinal FNiveau = 0;
};

// The classes of a table whose results carry a level: TVerificateur<T>_Base with its rows,
// TVerificateur<T> that adds the level check TVerificateurNiveauDAcquisitionDe<T> over the field
// C for the kind G, reported with the text X. The unit defines the rows.
#define QV_VERIFICATEUR_NIVEAU_DACQUISITION(T, C, G, X)                                                        \
  class TVerificateur##T##_Base : public TVerificateurTableDor {                                              \
   public:                                                                                                    \
    using TVerificateurTableDor::TVerificateurTableDor;                                                       \
    std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;                      \
  };                                                                                                          \
  class TVerificateurNiveauDAcquisitionDe##T : public TVerificationNiveauDAcquisition<Type##T, &Type##T::C> { \
   public:                                                                                                    \
    TVerificateurNiveauDAcquisitionDe##T() : TVerificationNiveauDAcquisition(G, X) {}                        \
  };                                                                                                          \
  class TVerificateur##T : public TVerificateur##T##_Base {                                                   \
   public:                                                                                                    \
    using TVerificateur##T##_Base::TVerificateur##T##_Base;                                                   \
    String NomClasse() const override { return u"TVerificateur" #T; }                                         \
    void AjouterVerificateurs() override {                                                                    \
      TVerificateur##T##_Base::AjouterVerificateurs();                                                        \
      AjouterVerificationArticle(std::make_unique<TVerificateurNiveauDAcquisitionDe##T>());                   \
    }                                                                                                         \
  };

}  // namespace qv
