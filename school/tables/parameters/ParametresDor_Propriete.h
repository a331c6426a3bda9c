// The properties of the school base: its identifier (told apart from the other bases of the
// process), its owner when it is a teacher-edition base, its name, dates, identity card, the
// version of the application that made it and its client/server origin.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Classe.h"
#include "core/objets/Version.h"
#include "school/tables/parameters/ParametresDor_Propriete.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

// An establishment of the national import a base made from a client/server base knew.
struct TypeInfosEtablissementSconet {
  String FNumeroRNESconet;
  Integer FAnneeScolaireSconet = 0;
  Cardinal FIdentEtab = 0;
  friend bool operator==(const TypeInfosEtablissementSconet&, const TypeInfosEtablissementSconet&) = default;
};

// The origin of a base made from a client/server base.
struct TypeInfosOrigineClientServeur {
  Boolean FOrigineClientServeur = false;
  String FNumeroClient;
  Boolean FAvecExportSTS = false;
  std::vector<TypeInfosEtablissementSconet> FInfosEtablissementSconet;
  friend bool operator==(const TypeInfosOrigineClientServeur&, const TypeInfosOrigineClientServeur&) = default;
};

class TParametresPropriete : public TParametresBase {
  QV_PARAMETRES(TParametresPropriete)

  // The identifiers a base may draw: 0 to 65534.
  static constexpr Cardinal cIdentificateurMaximum = 65534;

  // The random source of the identifiers (the system's cryptographic one by default; tests
  // install theirs; none restores the default).
  using TSourceAleatoire = std::function<void(void* ATampon, size_t ALongueur)>;
  static void DefinirSourceAleatoire(TSourceAleatoire ASource);

  // Registered among the live property objects, whose identifiers a new one avoids.
  TParametresPropriete();
  ~TParametresPropriete() override;
  TParametresPropriete(const TParametresPropriete&) = delete;
  TParametresPropriete& operator=(const TParametresPropriete&) = delete;

  // A random identifier from 0 to 65534 that no other live property object holds.
  Cardinal NouvelIdentificateur() const;

  const String& GetCarteIdentite() const noexcept { return FCarteIdentite; }
  // Rollback image and value, no command.
  void SetCarteIdentite(const String& AValeur);
  TDateTime GetDateCNIL() const noexcept { return FDateCNIL; }
  // Both store into DateCNIL, without rollback image nor command.
  void SetDateCNIL(TDateTime AValeur) { FDateCNIL = AValeur; }
  void SetDateReceptionCNIL(TDateTime AValeur) { FDateCNIL = AValeur; }
  const TypeVersion& GetVersionApplication() const noexcept { return FVersionApplication; }
  void SetVersionApplication(const TypeVersion& AVersion);
  // The running application's version (empty when it has published none).
  void InitialiserVersionApplication();
  const TypeInfosOrigineClientServeur& GetInfosOrigineClientServeur() const noexcept { return FInfosOrigineClientServeur; }
  void SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& AValeur);
  void ViderInfosOrigineClientServeur() { SetInfosOrigineClientServeur({}); }

  QV_PARAMETRES_DECLARES_TParametresPropriete
};

}  // namespace qv
