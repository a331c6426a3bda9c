#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationClasse.h"

#include "core/base/ResourceString.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_RESOURCESTRING(SRelationPeriodeClasseInvalide, u"RelationPeriodeClasse référençant une classe invalide (historique ?)")

namespace {

// This product's links below 12: a class that is no longer there (moved to the history) refuses
// the link.
template <class TNet>
void ConvertirRelationPeriodeClasseAvant12(TNetXiDor& T, const TNet& N, TypeRelationPeriodeNotationClasse& X,
                                           TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  if (X.NumeroClasse == 0)
    throw EExceptionDeserialisationArticle(TRef<IResultat>(NouvelleErreur(Texte(SRelationPeriodeClasseInvalide))));
}

}  // namespace

QV_CONVERSIONS_RelationPeriodeNotationClasse

QV_INSTANCIATEUR_NET_DOR(RELATIONPERIODENOTATIONCLASSE, &TInstanciateurRelationPeriodeNotationClasse::Instancier)

}  // namespace qv
