#include "school/stored/life/NetTableDor_RelationSessionDeStageRessource.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistanteSession, u"Ressource inexistante")

void TNetRelationSessionDeStageRessource::ConvertirNetEnXi(const TypeNetRelationSessionDeStageRessource& N,
                                                           TypeRelationSessionDeStageRessource& X, TRef<IErreur>& E,
                                                           Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.GenreRessource = EnumerationStockee<TypeGenreRessource>(N.GenreRessource, E);
  X.NumeroRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(
      *this, N.GenreRessource, TypeGenreRessource::Groupe, TypeGenreRessource::Classe, N.IdentRessource, true, SRessourceInexistanteSession, E);
}

void TNetRelationSessionDeStageRessource::ConvertirXiEnNet(const TypeRelationSessionDeStageRessource& X,
                                                           TypeNetRelationSessionDeStageRessource& N, TRef<IErreur>& E,
                                                           Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreRessource = static_cast<Byte>(X.GenreRessource);
  N.IdentRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(
      *this, N.GenreRessource, TypeGenreRessource::Groupe, TypeGenreRessource::Classe, X.NumeroRessource, false, SRessourceInexistanteSession, E);
}

void TNetRelationSessionDeStageRessourceVLTAvantDorvan::ConvertirNetEnXi(
    const TypeNetRelationSessionDeStageRessourceVLTAvantDorvan& N, TypeRelationSessionDeStageRessource& X,
    TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.GenreRessource = TypeGenreRessource::Classe;
  X.NumeroRessource = IdentVersNumero<TXiClasse>(N.IdentClasse, true, E);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONSESSIONDESTAGERESSOURCE, &TInstanciateurRelationSessionDeStageRessource::Instancier)

}  // namespace qv
