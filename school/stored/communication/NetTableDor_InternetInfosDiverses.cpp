/*
 * Converts published news between their stored layouts and the record in memory. One template
 * reads what the layouts share and completes what a layout lacks; the older layouts need nothing
 * more, while the current one then puts the real author over the template's default. Writing
 * exists for the current layout only and mirrors its reading. For a deletion, each conversion
 * returns with its target untouched.
 */
#include "school/stored/communication/NetTableDor_InternetInfosDiverses.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"

namespace qv {

namespace {

// What every layout holds of the record (the category required), then the kind of answer, stored
// wider than its enumeration; the question's text of the older texts table and the publics (the
// parents) where the layout lacks them.
template <class TNet>
void ConvertirInfosDiverses(TNetXiDor& T, const TNet& N, TypeInternetInfosDiverses& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  // Set apart from the field copy because the stored value is four bytes wide and may hold a
  // number the enumeration does not have; E is passed so that this can be reported.
  X.GenreReponse = EnumerationStockee<TypeGenreReponseInternetInfosDiverses>(N.GenreReponse, E);
  // A layout without the question's text must carry IdentTexteQuestion instead, or the template
  // does not compile for it. The text is then read from the older texts table, so that table has
  // to be readable while the news are converted.
  if constexpr (!requires { N.TexteQuestion; }) X.TexteQuestion = LireChaineTexteVltAvant1200(T, N.IdentTexteQuestion);
  // Tested separately from the question's text, since a layout may lack one and still have the
  // other.
  if constexpr (!requires { N.ListePublics; }) X.ListePublics = TypeListeInternetPublics{InternetPublic_Parent};
  // No author, by default: this is the final value for the older layouts, and the current one
  // replaces it after the call.
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
}

}  // namespace

void TNetInternetInfosDiverses::ConvertirNetEnXi(const TypeNetInternetInfosDiverses& ANet, TypeInternetInfosDiverses& AXi,
                                                 TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  // Must come before the author is set: the template resets the genre and the number, so the other
  // order would lose the author.
  ConvertirInfosDiverses(*this, ANet, AXi, AErreur);
  AXi.GenreIndividu = ANet.GenreIndividu;
  // Naming the kind of publication matters, because the genres accepted as authors differ: an
  // inspector may sign an event, but here he gives number 0 and an error.
  AXi.NumeroIndividu = IdentIndividuInternetVersNumero(*this, TypePublicationInternet::Actualite, ANet.GenreIndividu,
                                                       ANet.IdentIndividu, AErreur);
}

void TNetInternetInfosDiverses::ConvertirXiEnNet(const TypeInternetInfosDiverses& AXi, TypeNetInternetInfosDiverses& ANet,
                                                 TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // Widened by hand to the stored four bytes, the counterpart of EnumerationStockee on reading.
  ANet.GenreReponse = static_cast<Cardinal>(AXi.GenreReponse);
  ANet.GenreIndividu = AXi.GenreIndividu;
  ANet.IdentIndividu = NumeroIndividuInternetVersIdent(*this, TypePublicationInternet::Actualite, AXi.GenreIndividu,
                                                       AXi.NumeroIndividu, AErreur);
}

// Layouts before 21 stop short of the author, so the template's default stands and the news reads
// as the administration's.
void TNetInternetInfosDiversesDorvanAvant21_0_0::ConvertirNetEnXi(const TypeNetInternetInfosDiversesDorvanAvant21_0_0& ANet,
                                                                  TypeInternetInfosDiverses& AXi, TRef<IErreur>& AErreur,
                                                                  Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirInfosDiverses(*this, ANet, AXi, AErreur);
}

// The same single call serves this layout and the one below 11; the template picks the missing
// parts from the fields each type has, so a difference between them is handled there and not here.
void TNetInternetInfosDiversesVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetInternetInfosDiversesVLTAvant12_0_0& ANet,
                                                               TypeInternetInfosDiverses& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirInfosDiverses(*this, ANet, AXi, AErreur);
}

void TNetInternetInfosDiversesVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInternetInfosDiversesVLTAvant11_0_0& ANet,
                                                               TypeInternetInfosDiverses& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirInfosDiverses(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETINFOSDIVERSES, &TInstanciateurInternetInfosDiverses::Instancier)

}  // namespace qv
