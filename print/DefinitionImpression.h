// The print definitions: the process-wide service through which a screen asks for a print by
// name. A definition ties a dotted path of identifiers to a print screen and to the key of the
// option tree that screen edits; the service also keeps the common print options and tells
// whether a printer exists. The server's own definitions add two named prints: the counter
// printout of the current base and the sending of a base to the support service.
//
// Display-free: the print screens are made through a factory given with each definition, and
// the printer list, the counter printout and the support mail are hooks that the windowed
// program installs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/ResourceString.h"
#include "core/config/SauvegardeurProprietes.h"
#include "core/objets/ObjetInterfacable.h"
#include "print/ImpressionOptionsCommun.h"

namespace qv {

QV_RESOURCESTRING(SAucuneImprimanteDisponible, u"Aucune imprimante n'est disponible")
QV_RESOURCESTRING(SImpressionImpossibleTitre, u"Impression impossible !")

// The key of a definition without an option tree.
inline constexpr const char16_t* CImpAucunePropriete = u"ImpAucunePropriete";
inline constexpr const char16_t* CImpressionCompteur = u"ImpressionCompteur";
inline constexpr const char16_t* CMailAssistance = u"MailAssistance";

// A print screen as a definition opens it: given its path, its option tree, its key and the
// caller's parameter, then shown modally.
class TFormeImpression {
 public:
  virtual ~TFormeImpression() = default;
  virtual void AffecterDefinition(const std::vector<String>& AIDs, TProprietes* AProprietes, const String& ACle,
                                  Integer AParam) = 0;
  virtual void AfficherModal() = 0;
};
using TClasseFormeImpression = std::function<std::unique_ptr<TFormeImpression>()>;

class TDefFormImpression {
 public:
  TDefFormImpression(TClasseFormeImpression AInstanceClass, std::vector<String> AIDs, String AClePropriete)
      : InstanceClass(std::move(AInstanceClass)), ClePropriete(std::move(AClePropriete)), FIDs(std::move(AIDs)) {}
  // An identifier equals AId exactly.
  bool EstDansIDs(const String& AId) const;
  const std::vector<String>& IDs() const { return FIDs; }

  TClasseFormeImpression InstanceClass;
  String ClePropriete;
  Integer OrdEnumereListe = -1;

 private:
  std::vector<String> FIDs;
};

struct IDefinitionImpression : virtual IInterface {
  static constexpr TGUID IID = GUID("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}");
  // The identifiers, each trimmed, joined by "."; an empty array gives an empty path.
  virtual String ConstruireChemin(const std::vector<String>& AIds) = 0;
  // The path cut at each ".", each part trimmed, empty parts dropped.
  virtual std::vector<String> DecouperChemin(const String& AChemin) = 0;
  // A non-empty key other than "ImpAucunePropriete", not registered yet: registered, true.
  virtual bool DeclarerCle(const String& ACle) = 0;
  virtual bool ImprimerDefinition(const std::vector<String>& AIds, Integer AParam) = 0;
  virtual bool LancerImpression(const String& AIdentifiant, Integer AParam) = 0;
  // New default common options; every key's tree freed, the keys kept.
  virtual void Reinitialiser() = 0;
  // A registered key's tree, made empty at the first use and owned by the service; none for
  // "ImpAucunePropriete", an unregistered key or the empty key.
  virtual TProprietes* Proprietes(const String& ACle) = 0;
  // A new tree, owned by the caller, holding a copy of each registered key's tree under its key.
  virtual std::unique_ptr<TProprietes> CopieDesProprietes() = 0;
  virtual void DeclarerDefinition(TClasseFormeImpression AInstanceClass, const std::vector<String>& AIds,
                                  const String& AClePropriete) = 0;
  virtual void DeclarerDefinitionListe(TClasseFormeImpression AInstanceClass, const std::vector<String>& AIds,
                                       Integer AOrdEnumereListe, const String& AClePropriete) = 0;
  virtual void AjouterIdentifiant(const std::vector<String>& AIds) = 0;
  // True with at least one printer; otherwise the error box "Aucune imprimante n'est disponible".
  virtual bool ImprimanteDisponible() = 0;
  virtual TOptionsImpressionCommun& OptionsCommunes() = 0;
};

class TDefinitionImpression : public TObjetInterfacable, public virtual IDefinitionImpression {
  QV_INTERFACES(TObjetInterfacable, IDefinitionImpression)
 public:
  // ANombreImprimantes counts the printers (none when not given). Call Initialiser after making.
  explicit TDefinitionImpression(std::function<Integer()> ANombreImprimantes = {});
  ~TDefinitionImpression() override;
  // The common options, then the product's definitions (DeclarerDefinitions).
  void Initialiser();

  String ConstruireChemin(const std::vector<String>& AIds) override;
  std::vector<String> DecouperChemin(const String& AChemin) override;
  bool DeclarerCle(const String& ACle) override;
  bool ImprimerDefinition(const std::vector<String>& AIds, Integer AParam) override;
  bool LancerImpression(const String&, Integer) override { return false; }
  void Reinitialiser() override;
  TProprietes* Proprietes(const String& ACle) override;
  std::unique_ptr<TProprietes> CopieDesProprietes() override;
  void DeclarerDefinition(TClasseFormeImpression AInstanceClass, const std::vector<String>& AIds,
                          const String& AClePropriete) override;
  void DeclarerDefinitionListe(TClasseFormeImpression AInstanceClass, const std::vector<String>& AIds,
                               Integer AOrdEnumereListe, const String& AClePropriete) override;
  void AjouterIdentifiant(const std::vector<String>& AIds) override;
  bool ImprimanteDisponible() override;
  TOptionsImpressionCommun& OptionsCommunes() override { return *FOptionsCommunes; }

  TDefFormImpression* Definition(const String& AChemin) const;
  bool OuvrirDefinition(const String& AChemin, Integer AParam);
  const std::vector<String>& Identifiants() const { return FIdentifiants; }

 protected:
  virtual std::unique_ptr<TOptionsImpressionCommun> CreerOptionsCommunes();
  // Where a product registers its definitions; none here.
  virtual void DeclarerDefinitions() {}

 private:
  struct TCle {
    String Cle;
    std::unique_ptr<TProprietes> Arbre;
  };
  TCle* ChercherCle(const String& ACle);

  std::vector<TCle> FProprietesParCle;
  std::unique_ptr<TOptionsImpressionCommun> FOptionsCommunes;
  std::vector<std::pair<String, std::unique_ptr<TDefFormImpression>>> FDefinitions;
  std::vector<String> FIdentifiants;
  std::function<Integer()> FNombreImprimantes;
};

// The server's definitions: "ImpressionCompteur" runs the counter printout, "MailAssistance" the
// sending of a base to the support service; each hook's answer is returned (false without one).
class TDefinitionImpressionServeur : public TDefinitionImpression {
 public:
  using TDefinitionImpression::TDefinitionImpression;
  bool LancerImpression(const String& AIdentifiant, Integer AParam) override;

  std::function<bool()> ImpressionCompteur;
  std::function<bool()> MailAssistance;
};

}  // namespace qv
