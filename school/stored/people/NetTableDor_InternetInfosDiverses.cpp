#include "school/stored/people/NetTableDor_InternetInfosDiverses.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/ConversionsPublicationInternet.h"
#include "school/tables/contacts/TableDor_InternetCategorie.h"
#include "school/tables/contacts/TableDor_InternetEnumere.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"

namespace qv {

namespace {

// What every layout holds alike: the ident, the category (required), the answers' list, the
// texts, the kind of answer, the dates and the flag; the question's text and the publics where
// the layout holds them.
template <class TNet>
void ConvertirInfosDiverses(TNetXiDor& T, const TNet& N, TypeInternetInfosDiverses& X, TRef<IErreur>& E) {
  X.Ident = N.Ident;
  X.NumeroCategorie = T.IdentVersNumero<TXiInternetCategorie>(N.IdentCategorie, true, E, u"IdentCategorie", N.Ident);
  X.NumeroEnumere = T.IdentVersNumero<TXiInternetEnumere>(N.IdentEnumere, false, E);
  ChampNetEnXi(N.Titre, X.Titre);
  ChampNetEnXi(N.TitreQuestion, X.TitreQuestion);
  ChampNetEnXi(N.Signataire, X.Signataire);
  X.GenreReponse = EnumerationStockee<TypeGenreReponseInternetInfosDiverses>(N.GenreReponse, E);
  X.DateCreation = N.DateCreation;
  X.DateDePublicationDebut = N.DateDePublicationDebut;
  X.DateDePublicationFin = N.DateDePublicationFin;
  X.InfoPubliee = N.InfoPubliee;
  X.TailleReponse = N.TailleReponse;
  if constexpr (requires { N.TexteQuestion; }) X.TexteQuestion = N.TexteQuestion;
  else X.TexteQuestion = LireChaineTexteVltAvant1200(T, N.IdentTexteQuestion);
  if constexpr (requires { N.ListePublics; }) X.ListePublics = N.ListePublics;
  else X.ListePublics = TypeListeInternetPublics{InternetPublic_Parent};
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
}

}  // namespace

void TNetInternetInfosDiverses::ConvertirNetEnXi(const TypeNetInternetInfosDiverses& ANet, TypeInternetInfosDiverses& AXi,
                                                 TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  ConvertirInfosDiverses(*this, ANet, AXi, AErreur);
  AXi.GenreIndividu = ANet.GenreIndividu;
  AXi.NumeroIndividu = IdentIndividuInternetVersNumero(*this, TypePublicationInternet::Actualite, ANet.GenreIndividu,
                                                       ANet.IdentIndividu, AErreur);
}

void TNetInternetInfosDiverses::ConvertirXiEnNet(const TypeInternetInfosDiverses& AXi, TypeNetInternetInfosDiverses& ANet,
                                                 TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  ANet.Ident = AXi.Ident;
  ANet.IdentCategorie = NumeroVersIdent<TXiInternetCategorie>(AXi.NumeroCategorie, true, AErreur);
  ANet.IdentEnumere = NumeroVersIdent<TXiInternetEnumere>(AXi.NumeroEnumere, false, AErreur);
  ANet.Titre = AXi.Titre;
  ANet.TitreQuestion = AXi.TitreQuestion;
  ANet.Signataire = AXi.Signataire;
  ANet.GenreReponse = static_cast<Cardinal>(AXi.GenreReponse);
  ANet.DateCreation = AXi.DateCreation;
  ANet.DateDePublicationDebut = AXi.DateDePublicationDebut;
  ANet.DateDePublicationFin = AXi.DateDePublicationFin;
  ANet.InfoPubliee = AXi.InfoPubliee;
  ANet.TexteQuestion = AXi.TexteQuestion;
  ANet.TailleReponse = AXi.TailleReponse;
  ANet.ListePublics = AXi.ListePublics;
  ANet.GenreIndividu = AXi.GenreIndividu;
  ANet.IdentIndividu = NumeroIndividuInternetVersIdent(*this, TypePublicationInternet::Actualite, AXi.GenreIndividu,
                                                       AXi.NumeroIndividu, AErreur);
}

void TNetInternetInfosDiversesDorvanAvant21_0_0::ConvertirNetEnXi(const TypeNetInternetInfosDiversesDorvanAvant21_0_0& ANet,
                                                                  TypeInternetInfosDiverses& AXi, TRef<IErreur>& AErreur,
                                                                  Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirInfosDiverses(*this, ANet, AXi, AErreur);
}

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
