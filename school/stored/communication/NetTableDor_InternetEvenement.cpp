/*
 * Converts published events between their stored layouts and the record in memory. The current
 * layout goes both ways and translates the author between a stored ident and a table number; the
 * older ones are read only, through one shared template that fills in what they lack. In both
 * cases the common fields are copied first and the special ones are set afterwards.
 */
#include "school/stored/communication/NetTableDor_InternetEvenement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"

namespace qv {

namespace {

// The older layouts: what they hold of the record; the genre, the session and the publics where
// the layout lacks them. No author, not locked.
template <class TNet>
void ConvertirEvenement(TNetXiDor& T, const TNet& N, TypeInternetEvenement& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  // Decided at compile time for each layout: the absence of Genre stands for the absence of the
  // session and the publics too. A layout without it gives an event of genre GIE_Autres, session
  // 0, for the parents; one with it keeps the values just copied.
  if constexpr (!requires { N.Genre; }) {
    X.Genre = GIE_Autres;
    X.IdentKRTSession = 0;
    X.ListePublics = TypeListeInternetPublics{InternetPublic_Parent};
  }
  // The administration with number 0 is how the record says that there is no author.
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
  X.Verrouille = false;
}

}  // namespace

void TNetInternetEvenement::ConvertirNetEnXi(const TypeNetInternetEvenement& ANet, TypeInternetEvenement& AXi,
                                             TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The genre as stored: one the events do not take reads as no author, with its error.
  AXi.GenreIndividu = ANet.GenreIndividu;
  // An ident means something only within the table of its genre, so both stored values are passed
  // together, and a failure is reported through AErreur.
  AXi.NumeroIndividu = IdentIndividuInternetVersNumero(*this, TypePublicationInternet::Evenement, ANet.GenreIndividu,
                                                       ANet.IdentIndividu, AErreur);
}

void TNetInternetEvenement::ConvertirXiEnNet(const TypeInternetEvenement& AXi, TypeNetInternetEvenement& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreIndividu = AXi.GenreIndividu;
  // The reverse of the reading: the number in memory becomes the ident of the same person in the
  // genre's table.
  ANet.IdentIndividu = NumeroIndividuInternetVersIdent(*this, TypePublicationInternet::Evenement, AXi.GenreIndividu,
                                                       AXi.NumeroIndividu, AErreur);
}

// The flag is left unnamed because it is not consulted: the record is converted whatever the
// operation. The same holds for the layout before 20 below.
void TNetInternetEvenementAvant21_0_0::ConvertirNetEnXi(const TypeNetInternetEvenementAvant21_0_0& ANet,
                                                        TypeInternetEvenement& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirEvenement(*this, ANet, AXi, AErreur);
}

void TNetInternetEvenementDorAvant2000::ConvertirNetEnXi(const TypeNetInternetEvenementDorAvant2000& ANet,
                                                         TypeInternetEvenement& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirEvenement(*this, ANet, AXi, AErreur);
}

void TNetInternetEvenementVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInternetEvenementVLTAvant11_0_0& ANet,
                                                           TypeInternetEvenement& AXi, TRef<IErreur>& AErreur,
                                                           Integer AFlag) {
  // Unlike the two layouts above, this one leaves AXi untouched for a deletion.
  if (AFlag != cOperationSuppression) ConvertirEvenement(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETEVENEMENT, &TInstanciateurInternetEvenement::Instancier)

}  // namespace qv
