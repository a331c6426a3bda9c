// The frame the forecast tables' own corrections share. The first correction of an article by
// a check makes its repair through the forecast services (each call guarded: a refusal counts as
// a failed call and the correction goes on), reports its text and tests the article again; a
// later correction of the same article sets the stop flag and deletes the article through its
// table's service, reporting the deletion or its refusal:
//
//   struct TSuppressionCoursPrevisionnel {
//     using I = IServiceCoursPrevisionnel;
//     static constexpr TGetterService<I> Service = &GetServiceCoursPrevisionnel;
//     static constexpr const char16_t* Fait = u"Suppression du CoursPrevisionnel numéro ";
//     static constexpr const char16_t* Echec = u"Suppression impossible pour le CoursPrevisionnel numéro ";
//   };
//   class TVerificateurXDeCoursPrevisionnel : public TVerificationPrevisionnelle<TSuppressionCoursPrevisionnel> {
//     String Reparer(Cardinal N, TOptionsVerificationArticle& O) override;   // the report's text
//   };
#pragma once

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/stored/people/VerificationsDor.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

template <class S>
class TVerificationPrevisionnelle : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    CorrigerReparationSinonSuppression(
        AOptions, AErreur, [&] { return Reparer(ANumero, AOptions); }, [&] { return SupprimerPrevisionnel(ANumero); });
  }

  // The article deleted through its table's service; the report.
  static String SupprimerPrevisionnel(Cardinal ANumero) {
    const bool Fait = AppelGarde(S::Service, [&](typename S::I& AService) { AService.Supprimer(ANumero); });
    return (Fait ? S::Fait : S::Echec) + IntToStr(ANumero);
  }

 protected:
  // The repair, the report's text (empty: no report). Retester may be cleared.
  virtual String Reparer(Cardinal ANumero, TOptionsVerificationArticle& AOptions) = 0;
};

// A guarded creation: the number created, 0 when the call raised or created nothing that exists.
template <class X, class I, class F>
Cardinal CreationPrevisionnelle(TBaseXiDor* ABase, TGetterService<I> AGetter, F&& AOperation) {
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(AGetter, [&](I& S) { AOperation(S, Cree); });
  return Fait && ABase && ABase->template Table<X>()->ArticleExiste(Cree) ? Cree : 0;
}

// A subject-MEF relation that is the mother of another (found in the index on the mothers).
inline bool RelationMatiereMEFAFille(const TXiRelationMatiereMEF& ARelations, Cardinal ARelation) {
  return ARelations.NumeroDeChamp(ARelations.FIndexMere, &TypeRelationMatiereMEF::NumeroRelationMere, ARelation) != 0;
}

}  // namespace qv
