/*
 * Converts the links between evaluations and sub-items between their stored and table forms. The
 * reference to the evaluation has a meaning only with its genre, which decides between the table
 * of this year's evaluations and that of the history. One helper serves both directions, so
 * reading and writing choose the table in the same way.
 */
#include "school/stored/assessment/NetTableDor_RelationEvaluationSousItem.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"

namespace qv {

QV_RESOURCESTRING(SEvaluationInexistante, u"Evaluation inexistante")

namespace {
// With ALire true AValeur is a stored ident and the result a number; with false it is the reverse.
// The genre stays a raw byte, so that one outside the enumeration can be refused with the error
// text.
Cardinal ConvertirEvaluation(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreEvaluation>(ATable, AGenre, static_cast<Byte>(tGE_Evaluation),
                                                        static_cast<Byte>(tGE_EvaluationHistorique), AValeur, ALire,
                                                        SEvaluationInexistante, AErreur);
}
}  // namespace

void TNetRelationEvaluationSousItem::ConvertirNetEnXi(const TypeNetRelationEvaluationSousItem& N,
                                                      TypeRelationEvaluationSousItem& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  const Byte Genre = static_cast<Byte>(N.GenreEvaluation);
  // The table's record keeps a valid genre whatever was stored: 5 becomes tGE_Evaluation.
  X.GenreEvaluation = Genre <= tGE_EvaluationHistorique ? static_cast<TypeGenreEvaluation>(Genre) : tGE_Evaluation;
  // The raw genre is passed, not the corrected one: a stored 5 then gives 0 and the error, where
  // X.GenreEvaluation would have searched this year's evaluations.
  X.NumeroEvaluation = ConvertirEvaluation(*this, Genre, N.IdentEvaluation, true, AErreur);
}

void TNetRelationEvaluationSousItem::ConvertirXiEnNet(const TypeRelationEvaluationSousItem& X,
                                                      TypeNetRelationEvaluationSousItem& N, TRef<IErreur>& AErreur,
                                                      Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.GenreEvaluation = X.GenreEvaluation;
  N.IdentEvaluation = ConvertirEvaluation(*this, static_cast<Byte>(X.GenreEvaluation), X.NumeroEvaluation, false, AErreur);
}

void TNetRelationEvaluationSousItemAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEvaluationSousItemAvantDorvan& N,
                                                                 TypeRelationEvaluationSousItem& X, TRef<IErreur>& AErreur,
                                                                 Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The older layout stores no genre, so the same fixed one serves for the record and for the
  // lookup.
  X.GenreEvaluation = tGE_Evaluation;
  X.NumeroEvaluation = ConvertirEvaluation(*this, static_cast<Byte>(tGE_Evaluation), N.IdentEvaluation, true, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONEVALUATIONSOUSITEM, &TInstanciateurRelationEvaluationSousItem::Instancier)

}  // namespace qv
