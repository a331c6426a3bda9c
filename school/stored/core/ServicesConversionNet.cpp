#include "school/stored/core/ServicesConversionNet.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/Codage.h"
#include "tables/TableDor.h"

namespace qv {

TRef<IServicesConversionNet> GetServicesConversionNet() {
  return Supports<IServicesConversionNet>(TSingletonDictionnaireExtensions::GetExtension(IServicesConversionNet::IID));
}

QV_RESOURCESTRING(SImpossibleGenererIdentifiantUnique, u"Impossible de générer un identifiant unique.")

TypeLoginCrypte GenererLoginAleatoire(const TXiAuthentifiant& ATable, TypeGenreAuthentifiant AGenre,
                                      TypeGenreConnexion AGenreConnexion, const std::function<String()>& ATirage) {
  constexpr Integer CLongueur = 16;
  constexpr int CTiragesMax = 1000;
  for (int Tirage = 0; Tirage < CTiragesMax; ++Tirage) {
    TypeLoginCrypte Login;
    Login.SetValeur(ATirage ? ATirage() : TCustomCodage::GetRandomString(CLongueur, false, true, true));
    if (ATable.ChercherParLogin(Login, AGenre, AGenreConnexion) == 0) return Login;
  }
  throw Exception(Texte(SImpossibleGenererIdentifiantUnique));
}

TypeLoginCrypte GenererLoginSelonGenre(const TXiAuthentifiant& ATable, const String& ANom, const String& APrenom,
                                       TypeGenreAuthentifiant AGenre, TypeGenreConnexion AGenreConnexion) {
  if (AGenre == GAut_ENT) return GenererLoginAleatoire(ATable, AGenre, AGenreConnexion);
  String Base;
  for (char16_t C : NomReduit(APrenom.substr(0, 1) + ANom))
    if ((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9'))
      Base += static_cast<char16_t>(C >= u'a' && C <= u'z' ? C - u'a' + u'A' : C);
  if (Base.empty()) Base = u"ELEVE";
  constexpr size_t CLongueurMax = TypeLoginCrypte::NombreCaracteres;
  for (Cardinal Suffixe = 1;; ++Suffixe) {
    const String Numero = Suffixe == 1 ? String() : IntToStr(Suffixe);
    TypeLoginCrypte Login;
    Login.SetValeur(Base.substr(0, CLongueurMax - Numero.size()) + Numero);
    if (ATable.ChercherParLogin(Login, AGenre, AGenreConnexion) == 0) return Login;
  }
}

TypeMotDePasseCrypte GenererMotDePasseSelonGenre(TypeGenreAuthentifiant) {
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(TCustomCodage::GetRandomString(8, false, true, true));
  return MotDePasse;
}

}  // namespace qv
