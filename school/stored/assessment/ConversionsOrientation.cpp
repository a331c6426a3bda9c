/*
 * Resolves an older host establishment in two steps: the converters' translator gives a current
 * ident, which the table then turns into a number.
 */
#include "school/stored/assessment/ConversionsOrientation.h"

#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

Cardinal NumeroEtablissementAccueilAvantDorvan(const TNetXiDor& ATable, Cardinal AIdentAccueil, bool AObligatoire,
                                               TRef<IErreur>& AErreur, Cardinal AIdentArticle) {
  const TDictionnaireConvertisseurs* C = ATable.GetConvertisseurs();
  // The table may have no converters, hence the test on C; the resulting 0 still reaches
  // IdentVersNumero, which handles a required reference.
  const Cardinal Ident = C && C->Get(cTranslateurEtablissementAccueilAvantDorvan)
                             ? C->Translater(cTranslateurEtablissementAccueilAvantDorvan, AIdentAccueil)
                             : 0;
  return ATable.IdentVersNumero<TXiEtablissement>(Ident, AObligatoire, AErreur, u"IdentEtablissementAccueil",
                                                  AIdentArticle);
}

}  // namespace qv
