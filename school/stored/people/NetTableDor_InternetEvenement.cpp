#include "school/stored/people/NetTableDor_InternetEvenement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/ConversionsPublicationInternet.h"
#include "school/tables/contacts/TableDor_InternetEvenement.h"

namespace qv {

namespace {

// What every layout holds alike; the genre, the session and the publics where the layout holds
// them. No author, not locked.
template <class TNet>
void ConvertirEvenement(const TNet& N, TypeInternetEvenement& X, TRef<IErreur>& E) {
  X.Ident = N.Ident;
  ChampNetEnXi(N.Titre, X.Titre);
  X.DateDeDebut = N.DateDeDebut;
  X.DateDeFin = N.DateDeFin;
  X.HeureDeDebut = N.HeureDeDebut;
  X.HeureDeFin = N.HeureDeFin;
  X.SansHoraire = N.SansHoraire;
  X.Couleur = N.Couleur;
  ChampNetEnXi(N.Commentaire, X.Commentaire);
  X.Publie = N.Publie;
  if constexpr (requires { N.Genre; }) {
    X.Genre = EnumerationStockee<TypeGenreInternetEvenement>(N.Genre, E);
    X.IdentKRTSession = N.IdentKRTSession;
    X.ListePublics = N.ListePublics;
  } else {
    X.Genre = GIE_Autres;
    X.IdentKRTSession = 0;
    X.ListePublics = TypeListeInternetPublics{InternetPublic_Parent};
  }
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
  X.Verrouille = false;
}

}  // namespace

void TNetInternetEvenement::ConvertirNetEnXi(const TypeNetInternetEvenement& ANet, TypeInternetEvenement& AXi,
                                             TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  ConvertirEvenement(ANet, AXi, AErreur);
  AXi.GenreIndividu = ANet.GenreIndividu;
  AXi.NumeroIndividu = IdentIndividuInternetVersNumero(*this, TypePublicationInternet::Evenement, ANet.GenreIndividu,
                                                       ANet.IdentIndividu, AErreur);
  AXi.Verrouille = ANet.Verrouille;
}

void TNetInternetEvenement::ConvertirXiEnNet(const TypeInternetEvenement& AXi, TypeNetInternetEvenement& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  ANet.Ident = AXi.Ident;
  ANet.Titre = AXi.Titre;
  ANet.DateDeDebut = AXi.DateDeDebut;
  ANet.DateDeFin = AXi.DateDeFin;
  ANet.HeureDeDebut = AXi.HeureDeDebut;
  ANet.HeureDeFin = AXi.HeureDeFin;
  ANet.SansHoraire = AXi.SansHoraire;
  ANet.Couleur = AXi.Couleur;
  ANet.Commentaire = AXi.Commentaire;
  ANet.Publie = AXi.Publie;
  ANet.Genre = AXi.Genre;
  ANet.IdentKRTSession = AXi.IdentKRTSession;
  ANet.ListePublics = AXi.ListePublics;
  ANet.GenreIndividu = AXi.GenreIndividu;
  ANet.IdentIndividu = NumeroIndividuInternetVersIdent(*this, TypePublicationInternet::Evenement, AXi.GenreIndividu,
                                                       AXi.NumeroIndividu, AErreur);
  ANet.Verrouille = AXi.Verrouille;
}

void TNetInternetEvenementAvant21_0_0::ConvertirNetEnXi(const TypeNetInternetEvenementAvant21_0_0& ANet,
                                                        TypeInternetEvenement& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirEvenement(ANet, AXi, AErreur);
}

void TNetInternetEvenementDorAvant2000::ConvertirNetEnXi(const TypeNetInternetEvenementDorAvant2000& ANet,
                                                         TypeInternetEvenement& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirEvenement(ANet, AXi, AErreur);
}

void TNetInternetEvenementVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInternetEvenementVLTAvant11_0_0& ANet,
                                                           TypeInternetEvenement& AXi, TRef<IErreur>& AErreur,
                                                           Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirEvenement(ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETEVENEMENT, &TInstanciateurInternetEvenement::Instancier)

}  // namespace qv
