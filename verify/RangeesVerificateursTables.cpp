/*
 * Expands one list of verifiers twice, first into declarations of the factories and then into the
 * table of rows, so that both follow the list.
 */
#include "verify/RangeesVerificateursTables.h"

namespace qv {

// Each row's factory, defined by its verifier's unit.
#define QV_VERIFICATEUR_CP(X, V) extern const TCreationVerificateurTable GCreationVerificateur_##V;
// Both families are declared alike here; only the rows tell them apart.
#define QV_VERIFICATEUR_DOR QV_VERIFICATEUR_CP
#include "verify/ListeVerificateursTables.inc"

namespace {

constexpr TRangeeVerificateurTable cRangees[] = {
#define QV_VERIFICATEUR_CP(X, V) {u"" #X, u"" #V, TFamilleVerificateurTable::CP, &GCreationVerificateur_##V},
#define QV_VERIFICATEUR_DOR(X, V) {u"" #X, u"" #V, TFamilleVerificateurTable::Dor, &GCreationVerificateur_##V},
#include "verify/ListeVerificateursTables.inc"
};

}  // namespace

std::span<const TRangeeVerificateurTable> RangeesVerificateursTables() { return cRangees; }

}  // namespace qv
