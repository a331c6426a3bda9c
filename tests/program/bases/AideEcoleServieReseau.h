// A served school base for the tests and the benchmark of the whole road of a request: base 0
// made by the server's instantiator (a TVltNetBaseServeur, its commands on, its notifier sending
// to the logged-in client programs, the server's service list), created on a file and opened
// exclusively before the server starts (the input bytes of IServiceEleve.Creer come with the
// client steps' header).
#pragma once

#include <stdexcept>
#include <string>

#include "program/InstanciateurBaseServeur.h"
#include "school/helpers/ServicesConversionNetServices.h"
#include "core/base/OctetsLE.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv::essai {

// The server's instantiator of bases (base 0 the served TVltNetBaseServeur with the server's
// service list, published at every emptying of its tables), and what a student requires that the
// stored base does not make itself (the contact parameters and the exit regime of ident 1) made
// after each emptying, before any read, so that a student's command read again finds them. The
// base makes and keeps its main establishment.
class TInstanciateurEcoleServieEssai : public TInstanciateurBaseServeur {
 public:
  void SurVidage(TNetBase* ANetBase) override {
    TInstanciateurBaseServeur::SurVidage(ANetBase);
    test::PreparerEleves(*static_cast<TBaseXiVlt*>(ANetBase->GetBaseXi()), false);
  }
};

// The school base created on AFichier (its built-in articles made through the services the
// stored layouts call, published meanwhile), written, then opened again exclusively as the server
// opens it (and published again by the instantiator). Raises on an error.
inline void CreerEcoleServie(TNetBase& ABase, const String& AFichier) {
  const auto Verifier = [](const TRef<IErreur>& AErreur) {
    if (AErreur) throw std::runtime_error(StringVersUtf8(AErreur->GetMessage()));
  };
  PublierServicesConversionNet();
  struct TRetrait {
    ~TRetrait() { RetirerServicesConversionNet(); }
  } Retrait;
  TRef<IErreur> Erreur;
  ABase.Creer(AFichier, {}, Erreur);
  Verifier(Erreur);
  ABase.Ecrire(nullptr, nullptr, Erreur);
  Verifier(Erreur);
  ABase.Fermer(false, 0, nullptr, 0);
  ABase.Ouvrir(AFichier, {GOF_LectureEcritureExclusive}, Erreur);
  Verifier(Erreur);
}

}  // namespace qv::essai
