/*
 * Repairs a lost level with a corrector of its own, which tries to clear the field through the
 * table and turns the outcome into a report line.
 */
#include "verify/tables/VerificateurDor_ClasseHistorique.h"

#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "store/ExceptionsNet.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

namespace {

// The level set to 0 and written through the table's own modification, which checks the
// record's references.
class TCorrecteurNiveauDeClasseHistorique : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  // Fait becomes true only after Modifier has returned. A record that cannot be read and a change
  // that is refused both end in the catch, so a failure is reported and the run goes on.
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    bool Fait = false;
    try {
      TypeClasseHistorique C{};
      if (!FXi->LireArticle(ANumeroArticle, &C)) throw Exception(u"Article inexistant");
      C.NumeroNiveau = 0;
      // The whole record is written back, hence the read before it: the other fields keep their
      // values.
      FXi->Modifier(ANumeroArticle, &C);
      Fait = true;
    } catch (const Exception&) {
    }
    AErreur = RapportCorrecteurService(Fait, FXi, ANumeroArticle);
  }
};

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurClasseHistorique_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Propre(u"NumeroNiveau", &CreerCorrecteur<TCorrecteurNiveauDeClasseHistorique>),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurClasseHistorique, TXiClasseHistorique)

}  // namespace qv
