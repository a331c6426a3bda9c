/*
 * Gives each school base its properties and draws its random identifier. Every live object is
 * listed in GProprietes from constructor to destructor, and NouvelIdentificateur searches that
 * list to avoid identifiers in use. The setters defined here store without building a command, and
 * the replays read one unnamed date and hand it to the matching setter.
 */
#include "school/tables/parameters/ParametresDor_Propriete.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include <algorithm>

#include "core/systeme/CryptographieMS.h"
#include "school/tables/parameters/I_InformationApplicationVT.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresPropriete, TParametresBase)

namespace {
// While this function is empty, TirerSeizeBits uses the system generator. It is shared by all the
// objects and tested at each draw, so a new source takes effect at once.
TParametresPropriete::TSourceAleatoire GSourceAleatoire;
// The live property objects, one per base of the process (the main thread's).
std::vector<const TParametresPropriete*> GProprietes;
// Draws beyond which a source that never gives a free identifier is given up on.
constexpr Integer cTiragesMaximum = 1 << 16;

Cardinal TirerSeizeBits() {
  uint16_t Valeur = 0;
  if (GSourceAleatoire)
    GSourceAleatoire(&Valeur, sizeof(Valeur));
  else
    GenererOctetsAleatoires(&Valeur, sizeof(Valeur));
  return Valeur;
}

// The running application's version; empty when it has published none.
TypeVersion VersionApplicationCourante() {
  const TRef<IInformationApplication> Information = GetInformationApplicationGenerale();
  return Information ? Information->GetVersion() : TypeVersion{};
}

// The cast is unchecked: the replay methods must be given a TParametresPropriete.
TParametresPropriete& Propriete(TParametresBase& O) { return static_cast<TParametresPropriete&>(O); }
}  // namespace

void TParametresPropriete::DefinirSourceAleatoire(TSourceAleatoire ASource) { GSourceAleatoire = std::move(ASource); }

TParametresPropriete::TParametresPropriete() { GProprietes.push_back(this); }

// The list holds plain pointers, so the object must leave it here; otherwise a later search would
// read a destroyed object.
TParametresPropriete::~TParametresPropriete() { std::erase(GProprietes, this); }

Cardinal TParametresPropriete::NouvelIdentificateur() const {
  const auto EstPris = [this](Cardinal AValeur) {
    return std::any_of(GProprietes.begin(), GProprietes.end(), [&](const TParametresPropriete* P) {
      // The object's own identifier does not count as taken and may be drawn again.
      return P != this && P->FIdentificateurBase == AValeur;
    });
  };
  Cardinal Valeur = 0;
  for (Integer Tirage = 0; Tirage < cTiragesMaximum; ++Tirage) {
    // 65535 is drawn again: every value from 0 to 65534 stays equally likely.
    Valeur = TirerSeizeBits();
    // Reducing 65535 modulo 65535 instead of drawing again would give 0 two chances where the
    // other values have one.
    if (Valeur <= cIdentificateurMaximum && !EstPris(Valeur)) return Valeur;
  }
  // Reached after 65536 unsuccessful draws: the last one is brought into range, 65535 becoming 0
  // and smaller values staying as they are.
  return Valeur % (cIdentificateurMaximum + 1);
}

void TParametresPropriete::InitialiserValeursPropres() { FVersionApplication = VersionApplicationCourante(); }

void TParametresPropriete::SetDateDerniereModification(TDateTime AValeur) {
  StockerSiDifferent(FDateDerniereModification, AValeur);
}
void TParametresPropriete::SetCarteIdentite(const String& AValeur) { StockerSiDifferent(FCarteIdentite, AValeur); }

void TParametresPropriete::SetVersionApplication(const TypeVersion& AVersion) {
  // Equality is judged on the numbers and the application name; a version that matches in both is
  // not stored.
  if (FVersionApplication.Numeros == AVersion.Numeros && FVersionApplication.NomApplication == AVersion.NomApplication)
    return;
  // Must precede the assignment, while the field still holds the old version.
  AvantModification();
  FVersionApplication = AVersion;
}

void TParametresPropriete::InitialiserVersionApplication() {
  SetVersionApplication(VersionApplicationCourante());
}

// Equality covers the list of establishments in order, so the same establishments in another order
// count as a change.
void TParametresPropriete::SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& AValeur) {
  StockerSiDifferent(FInfosOrigineClientServeur, AValeur);
}

void TParametresPropriete::RejouerDateDerniereModification(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  Propriete(AObjet).SetDateDerniereModification(AParametres.GetDateTime(String()));
}
void TParametresPropriete::RejouerDateCNIL(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  Propriete(AObjet).SetDateCNIL(AParametres.GetDateTime(String()));
}
void TParametresPropriete::RejouerDateReceptionCNIL(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  Propriete(AObjet).SetDateReceptionCNIL(AParametres.GetDateTime(String()));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresPropriete)

}  // namespace qv
