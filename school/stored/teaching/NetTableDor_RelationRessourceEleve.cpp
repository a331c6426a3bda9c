#include "school/stored/teaching/NetTableDor_RelationRessourceEleve.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistante, u"Ressource inexistante")

namespace {

constexpr Byte cDernierGenreRessource = static_cast<Byte>(Salle);

// The fields both layouts hold: those of the same name, then the resource in the table of its
// genre and the pupil, in that order.
template <class TNet>
void ConvertirRessourceEtEleve(TNetXiDor& T, const TNet& N, TypeRelationRessourceEleve& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  // A genre beyond the type reads as the first one, so that no lookup by genre overruns.
  X.GenreRessource = N.GenreRessource <= cDernierGenreRessource ? static_cast<TypeGenreRessource>(N.GenreRessource)
                                                                 : TypeGenreRessource::Professeur;
  X.NumeroRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(T, N.GenreRessource, 0, cDernierGenreRessource,
                                                                    N.IdentRessource, true, SRessourceInexistante, E);
  X.NumeroEleve = T.IdentVersNumero<TXiEleve>(N.IdentEleve, true, E, u"IdentEleve", N.Ident);
}

}  // namespace

void TNetRelationRessourceEleve::ConvertirNetEnXi(const TypeNetRelationRessourceEleve& N, TypeRelationRessourceEleve& X,
                                                  TRef<IErreur>& E, Integer) {
  ConvertirRessourceEtEleve(*this, N, X, E);
}

void TNetRelationRessourceEleve::ConvertirXiEnNet(const TypeRelationRessourceEleve& X, TypeNetRelationRessourceEleve& N,
                                                  TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreRessource = static_cast<Byte>(X.GenreRessource);
  N.IdentRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(*this, N.GenreRessource, 0, cDernierGenreRessource,
                                                                   X.NumeroRessource, false, SRessourceInexistante, E);
  N.IdentEleve = NumeroVersIdent<TXiEleve>(X.NumeroEleve, true, E);
}

void TNetRelationRessourceEleveKRTAvantDorvan::ConvertirNetEnXi(const TypeNetRelationRessourceEleveKRTAvantDorvan& N,
                                                                TypeRelationRessourceEleve& X, TRef<IErreur>& E,
                                                                Integer) {
  // The dates are those of a new relation.
  if (auto* Table = TableDeBase<TXiRelationRessourceEleve>()) Table->InitialiserContenu(X);
  ConvertirRessourceEtEleve(*this, N, X, E);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONRESSOURCEELEVE, &TInstanciateurRelationRessourceEleve::Instancier)

}  // namespace qv
