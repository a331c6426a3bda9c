// The configuration collector: a copy of the settings document per product version, kept in a
// folder of the machine shared by every installation, so that a newer version installed
// elsewhere starts from the settings of the previous one.
//
// The folder is "<shared folder>/Quorvale/<product>/<application>" (the two names given by the
// application information); the file of version a.b is named "%d-%2d" of a and b with the
// extension ".mxcfg" ("21- 5.mxcfg" for 21.5). The shared folder is $QV_DOSSIER_PARTAGE when it
// is set (set empty, there is no collector), else /var/lib.
#pragma once

#include <optional>

#include "core/config/I_InformationApplication.h"
#include "core/config/Xml.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IRecuperateurConfiguration : virtual IInterface {
  static constexpr TGUID IID = GUID("{81A3533A-723A-4664-91DF-F4E2C3442E69}");
  // Writes the document as the running version's file (its folder created when missing),
  // replacing it. Raises on failure.
  virtual void Sauvegarder(const TDocumentXml& ADocument) = 0;
  // The file of the highest version above 0.0 and below the running version's first two
  // numbers; nothing when there is none, or when it does not read as a document whose root is
  // ROOT (journalled).
  virtual void Recuperer(std::optional<TDocumentXml>& ADocument) = 0;
};

// The bound of a collected file read back: a settings document is a few kilobytes.
inline constexpr size_t CTailleMaxConfigurationCollectee = 4 * 1024 * 1024;

class TRecuperateurConfiguration : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
  QV_INTERFACES(TObjetInterfacable, IRecuperateurConfiguration)
 public:
  // ARepertoire: the folder of the collected files; AVersion: the running version.
  TRecuperateurConfiguration(bool ALiberationAutomatique, const String& ARepertoire, const TypeVersion& AVersion);

  void Sauvegarder(const TDocumentXml& ADocument) override;
  void Recuperer(std::optional<TDocumentXml>& ADocument) override;

  const String& Repertoire() const { return FRepertoire; }
  // "21- 5.mxcfg" for 21.5.
  static String NomFichierVersion(Integer AMajeure, Integer AMineure);
  // The version a.b of a file named as NomFichierVersion names it (a second number of one digit
  // may also come without its space); false for any other name.
  static bool VersionDuNomFichier(StringView ANom, Integer& AMajeure, Integer& AMineure);

 private:
  String FRepertoire;
  Integer FMajeure = 0, FMineure = 0;
};

// The settings document of a file of at most ATailleMax bytes. Raises EExceptionXML when it
// cannot be read or its root element is not ROOT.
TDocumentXml ChargerDocumentParametres(const String& AFichier, size_t ATailleMax);
// A whole number of one to nine digits, without sign nor space.
bool LireEntierParametres(StringView ATexte, Integer& AValeur);

// The machine's shared folder ($QV_DOSSIER_PARTAGE, else /var/lib); empty when set empty.
String RepertoirePartageMachine();
// "<APartage>/Quorvale/<product>/<application>" when it can serve: APartage is an absolute
// path to an existing folder, and the deepest part of the path that exists is a folder the
// program may write in. Empty otherwise.
String RepertoireRecuperateurConfiguration(const String& APartage, IInformationApplication& AInformation);
// The collector of the published application information in the machine's shared folder; nil
// when no information is published or the folder cannot serve.
TRef<IRecuperateurConfiguration> CreerRecuperateurConfiguration();

}  // namespace qv
