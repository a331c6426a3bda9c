#include "school/stored/assessment/NetTableDor_RelationFamille.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {

QV_RESOURCESTRING(SElementFamilleInexistant, u"Element famille référencé inexistant")

namespace {

// The element of kind AGenre, read or written: kinds 1 to 7 in their table, any other 0 and the
// error.
Cardinal ConvertirElement(TNetXiDor& T, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& E) {
  return ConvertirReferenceDeGenre<TypeGenreFamille>(T, AGenre, FAM_Classe, FAM_Cours, AValeur, ALire,
                                                     SElementFamilleInexistant, E);
}

// The kinds the (converted) family may hold; {FAM_Aucun} when it does not exist.
TypeGenresFamille GenresDeLaFamille(const TNetXiDor& T, Cardinal ANumeroFamille) {
  const auto* Familles = T.TableDeBase<TXiFamille>();
  return Familles ? Familles->GenresDeFamille(ANumeroFamille) : TypeGenresFamille{FAM_Aucun};
}

}  // namespace

void TNetRelationFamille::ConvertirNetEnXi(const TypeNetRelationFamille& N, TypeRelationFamille& X, TRef<IErreur>& E,
                                           Integer) {
  CopierChampsNetEnXi(*this, N, X, E);  // the ident, the family and the sub-family
  X.GenreFamilleElement = N.GenreFamilleElement <= FAM_Cours ? static_cast<TypeGenreFamille>(N.GenreFamilleElement) : FAM_Aucun;
  X.NumeroElement = ConvertirElement(*this, N.GenreFamilleElement, N.IdentElement, true, E);
}

void TNetRelationFamille::ConvertirXiEnNet(const TypeRelationFamille& X, TypeNetRelationFamille& N, TRef<IErreur>& E,
                                           Cardinal, Integer) {
  // The element first: its error comes before the family's.
  N.IdentElement = ConvertirElement(*this, static_cast<Byte>(X.GenreFamilleElement), X.NumeroElement, false, E);
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreFamilleElement = static_cast<Byte>(X.GenreFamilleElement);
}

void TNetRelationFamilleAvantDorvan::ConvertirNetEnXi(const TypeNetRelationFamilleAvantDorvan& N, TypeRelationFamille& X,
                                                      TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);  // the ident, the family and the sub-family
  // The family's first kind; a second one is an error and is taken instead.
  const TypeGenresFamille Genres = GenresDeLaFamille(*this, X.NumeroFamille);
  bool Trouve = false;
  X.GenreFamilleElement = FAM_Aucun;
  for (Integer G = FAM_Aucun; G <= FAM_Cours; ++G) {
    if (!Genres.Contient(static_cast<TypeGenreFamille>(G))) continue;
    X.GenreFamilleElement = static_cast<TypeGenreFamille>(G);
    if (Trouve) {
      AjouterErreurDeserialisation(E, Texte(SElementFamilleInexistant));
      break;
    }
    Trouve = true;
  }
  X.NumeroElement = ConvertirElement(*this, static_cast<Byte>(X.GenreFamilleElement), N.IdentElement, true, E);
}

void TNetRelationFamilleVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationFamilleVLTAvant11_0_0& N,
                                                         TypeRelationFamille& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);  // the ident, the family and the sub-family
  const TypeGenresFamille Genres = GenresDeLaFamille(*this, X.NumeroFamille);
  X.GenreFamilleElement = FAM_Aucun;
  X.NumeroElement = 0;
  for (TypeGenreFamille G : {FAM_Professeur, FAM_Classe, FAM_Eleve})
    if (Genres.Contient(G)) {
      X.GenreFamilleElement = G;
      X.NumeroElement = ConvertirElement(*this, static_cast<Byte>(G), N.IdentElement, true, E);
      break;
    }
}

QV_INSTANCIATEUR_NET_DOR(RELATIONFAMILLE, &TInstanciateurRelationFamille::Instancier)

}  // namespace qv
