#include "school/services/people/AuthentifiantsPersonnes.h"

#include "core/systeme/Codage.h"

namespace qv {

namespace {

String EnMajuscules(String ATexte) {
  for (char16_t& C : ATexte)
    if (C >= u'a' && C <= u'z') C = static_cast<char16_t>(C - u'a' + u'A');
  return ATexte;
}

}  // namespace

TypeMotDePasseCrypte GenererMotDePasseAleatoire(Cardinal ATaille) {
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(EnMajuscules(TCustomCodage::GetRandomString(static_cast<Integer>(ATaille), false, true, false)));
  return MotDePasse;
}

TypeMotDePasseCrypte MotDePasseInitialDeGenre(TypeGenreAuthentifiant AGenre) {
  if (AGenre == GAut_Dorvan) return GenererMotDePasseAleatoire();
  TypeMotDePasseCrypte Vide;
  Vide.SetValeur(String());
  return Vide;
}

TypeLoginCrypte GenererLoginSelonMode(const TXiAuthentifiant& ATable, const String& ANom, const String& APrenom,
                                      Byte AMode, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
  switch (AMode) {
    case 0: return GenererLoginSelonGenre(ATable, ANom, String(), AGenre, AConnexion);
    case 1: return GenererLoginSelonGenre(ATable, ANom.substr(0, 3) + APrenom.substr(0, 2), String(), AGenre, AConnexion);
    case 2:
      for (;;) {
        TypeLoginCrypte Login;
        Login.SetValeur(EnMajuscules(TCustomCodage::GetRandomString(8, false, true, false)));
        if (ATable.ChercherParLogin(Login, AGenre, AConnexion) == 0) return Login;
      }
    default: throw ERangeError(u"TypeModeCalculLogin");
  }
}

}  // namespace qv
