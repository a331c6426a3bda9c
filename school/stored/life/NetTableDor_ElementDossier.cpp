#include "school/stored/life/NetTableDor_ElementDossier.h"

#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_ElementDossier.h"

namespace qv {

namespace {

// The element's reference by its genre, read or written.
Cardinal ElementDeGenre(TNetXiDor& ATable, TypeGenreElementDossier AGenre, Cardinal AValeur, bool ALire,
                        TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreElementDossier>(ATable, AGenre, GE_Absence, GE_Communication, AValeur,
                                                            ALire, String(), AErreur);
}

// The fields copied (a genre byte outside the six an error of the record), then the element in
// its genre's table; none for a genre outside the six.
template <class TLayout, class TNet>
void LireElement(TLayout& T, const TNet& N, TypeElementDossier& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  if (static_cast<Byte>(N.GenreElement) <= GE_Communication)
    X.NumeroElement = ElementDeGenre(T, X.GenreElement, N.IdentElement, true, E);
}

// This product's older elements: converted as the current ones, then dropped when their dossier,
// sanction or communication went with a student to the history.
template <class TLayout, class TNet>
void ConvertirElementAncien(TLayout& T, const TNet& N, TypeElementDossier& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  LireElement(T, N, X, E);
  AbandonnerElementSiHistorique(T, N.IdentDossier, N.IdentElement, X, E);
}

}  // namespace

QV_CONVERSIONS_ElementDossier

void TNetElementDossier::ConvertirNetEnXi(const TypeNetElementDossier& N, TypeElementDossier& X, TRef<IErreur>& E,
                                          Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  LireElement(*this, N, X, E);
}

void TNetElementDossier::ConvertirXiEnNet(const TypeElementDossier& X, TypeNetElementDossier& N, TRef<IErreur>& E,
                                          Cardinal, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    N.Ident = X.Ident;
    return;
  }
  CopierChampsXiEnNet(*this, X, N, E);
  N.IdentElement = ElementDeGenre(*this, X.GenreElement, X.NumeroElement, false, E);
}

QV_INSTANCIATEUR_NET_DOR(ELEMENTDOSSIER, &TInstanciateurElementDossier::Instancier)

}  // namespace qv
