#include "school/tables/people/TableDor_Authentifiant.h"

#include "core/base/DateHeure.h"

namespace qv {

void TXiAuthentifiant::InitialiserContenu(TypeAuthentifiant& AEnregistrement) {
  InitialiserContenuLu(AEnregistrement);
  AEnregistrement.Login.SetValeur(u"");
  AEnregistrement.MotDePasse.SetValeur(u"");
}

void TXiAuthentifiant::InitialiserContenuLu(TypeAuthentifiant& AEnregistrement) {
  TXiAuthentifiant_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.MasquerMDP = false;
  AEnregistrement.Login.SetVidePrepare();
  AEnregistrement.MotDePasse.SetVidePrepare();
  AEnregistrement.GenreModifMDP = TMMDP_Initialisation;
  AEnregistrement.DateModifMDP = Now();
}

void TXiAuthentifiant::InitialiserAuthentifiant(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                TypeGenreConnexion AGenreConnexion, TypeAuthentifiant& AEnregistrement) {
  InitialiserAuthentifiantARemplir(AGenreAuthentifiant, AGenreConnexion, AEnregistrement);
  AEnregistrement.Login.SetValeur(u"");
  AEnregistrement.MotDePasse.SetValeur(u"");
}

void TXiAuthentifiant::InitialiserAuthentifiantARemplir(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                        TypeGenreConnexion AGenreConnexion,
                                                        TypeAuthentifiant& AEnregistrement) {
  InitialiserContenuLu(AEnregistrement);
  AEnregistrement.GenreAuthentifiant = AGenreAuthentifiant;
  AEnregistrement.GenreConnexion = AGenreConnexion;
}

}  // namespace qv
