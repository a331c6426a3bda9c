/*
 * Reads the older pupil-subject records through one template shared by their layouts, then
 * registers the table's conversions and instantiator.
 */
#include "school/stored/teaching/NetTableDor_RelationMatiereEleve.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

TypeGenreAnnee GenreAnneeVLTAvantDorvan(Byte AOctet) { return AOctet == 0 ? IA_Precedente : IA_EnCours; }

namespace {

template <class TTable, class TNet>
void ConvertirRelationMatiereEleveVLT(TTable& T, const TNet& N, TypeRelationMatiereEleve& X, TRef<IErreur>& E,
                                      Integer = 0) {
  CopierChampsNetEnXi(T, N, X, E);
  X.GenreAnnee = GenreAnneeVLTAvantDorvan(N.GenreAnnee);
  // Tested after the field copy, which has to have resolved the pupil first; the stored ident is
  // passed because the number is only 0 by now.
  if (X.NumeroEleve == 0) AbandonnerSiEleveHistorique(T.GetConvertisseurs(), N.IdentEleve, E);
}

}  // namespace

QV_CONVERSIONS_RelationMatiereEleve

QV_INSTANCIATEUR_NET_DOR(RELATIONMATIEREELEVE, &TInstanciateurRelationMatiereEleve::Instancier)

}  // namespace qv
