// The conversions of references between a stored record, which names a referenced article by
// its ident, and the in-memory record, which names it by its article number. Every stored table
// that keeps references as idents goes through these two, so that an unknown reference is
// reported the same way everywhere.
//
// A failed conversion adds one error to AErreurs (made when nil): its message names the stored
// table (its class name, "Table obsolète et supprimée" without one), and its one child error
// names the destination table and the value that was not found.
#pragma once

#include "core/base/ResourceString.h"
#include "core/serial/Erreur.h"
#include "tables/XiCS.h"

namespace qv {

class TCustomNetDonnee;

QV_RESOURCESTRING(SConversionDeserialisation, u"Erreur conversion déserialisation %s")
QV_RESOURCESTRING(SConversionSerialisation, u"Erreur conversion sérialisation %s")
QV_RESOURCESTRING(SConversionArticleInexistant, u"Article inexistant %s")
QV_RESOURCESTRING(SConversionDetailIdent, u"%s - IDENT = %d")
QV_RESOURCESTRING(SConversionDetailNumero, u"%s - Numero = %d")
QV_RESOURCESTRING(STableObsoleteSupprimee, u"Table obsolète et supprimée")

// The number of the article of ATable whose ident is AIdent. Ident 0 gives 0 when the reference
// is optional (AObligatoire false) and counts as not found otherwise. Not found: ADefaut when
// AUtiliserDefaut, else 0 and the error "Erreur conversion déserialisation %s" with
// "%s - IDENT = %d". A missing table finds nothing.
Cardinal IdentVersNumero(const TXiClientServeur_* ATable, Cardinal AIdent, bool AObligatoire, Cardinal ADefaut,
                         bool AUtiliserDefaut, TRef<IErreur>& AErreurs, const TCustomNetDonnee* AObjet);

// The inverse: the ident of article ANumero of ATable, with "Erreur conversion sérialisation %s"
// and "%s - Numero = %d" when it is not found.
Cardinal NumeroVersIdent(const TXiClientServeur_* ATable, Cardinal ANumero, bool AObligatoire, Cardinal ADefaut,
                         bool AUtiliserDefaut, TRef<IErreur>& AErreurs, const TCustomNetDonnee* AObjet);

}  // namespace qv
