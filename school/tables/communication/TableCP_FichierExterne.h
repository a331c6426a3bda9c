// The files the base keeps beside itself (letter templates, sent letters, attached documents,
// pictures, import reports): each described by a genre and a path relative to the genre's root
// folder, with its size and MD5, so that it can be found, loaded and proved to be the file the
// base describes before it is sent. Which genres exist and where their folders lie is told by
// a configuration that a factory, set by the application, makes on first use.
//
// A stored relative path keeps "\" between its folders (clients and stored files rely on it);
// it becomes "/" only in the system path. A relative path that is empty, absolute, or that
// climbs or resolves (links followed) out of its genre's root designates no file: its full path
// is empty, it is never read.
//
// The record, TXiFichierExterne_Base and its unique (Genre, CheminRelatif) index come from
// TableCP_FichierExterne.schema.
#pragma once

#include "core/base/Flux.h"

#include <map>
#include <memory>

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/tables/communication/TableCP_FichierExterne.schema.h"

namespace qv {

class TBaseXi;

QV_ENUMERATION(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier)
using TypeOptionsGenreFichierExterne = TEnsemble<TypeOptionGenreFichierExterne>;

// One genre of a configuration.
class TInfosGenreFichierExterne {
 public:
  Cardinal FGenre = 0;
  String FRepertoireRacinePrincipal;
  String FSousRepertoireGenre;
  // The letters' source documents (the letter genre only).
  String FSousRepertoireOriginaux;
  TypeOptionsGenreFichierExterne FOptions;

  // The main root and the genre's subfolder joined, absolute (a subfolder with a root is taken
  // as it is).
  String GetRepertoireRacine() const;
};
// The genres by number; owns them.
using TGenresFichierExterne = std::map<Cardinal, std::unique_ptr<TInfosGenreFichierExterne>>;

struct IConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = GUID("{7593656A-2E11-4115-8FCD-9F8E02B1C904}");
  // nil when the configuration does not declare the genre.
  virtual TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) = 0;
  virtual const TGenresFichierExterne& GetGenres() = 0;
  // Builds the genres for the base of that file name.
  virtual void Initialiser(const String& ANomFichierBase) = 0;
  virtual String GetRepertoireRacinePrincipal() = 0;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = GUID("{BF224183-B29F-4592-982E-F0E8ED7E8698}");
  virtual TRef<IConfigurationFichierExterne> Instancier() = 0;
};

// A configuration holding its genres; a product's configuration fills them in Initialiser.
class TConfigurationFichierExterne : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  QV_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
 public:
  TConfigurationFichierExterne() : TObjetInterfacable(true) {}
  TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) override;
  const TGenresFichierExterne& GetGenres() override { return FGenres; }
  void Initialiser(const String&) override {}
  String GetRepertoireRacinePrincipal() override { return FRepertoireRacinePrincipal; }

  // Declares (or replaces) a genre under the main root.
  TInfosGenreFichierExterne& AjouterGenre(Cardinal AGenre, const String& ASousRepertoireGenre,
                                          const String& ASousRepertoireOriginaux = String(),
                                          TypeOptionsGenreFichierExterne AOptions = {});

 protected:
  String FRepertoireRacinePrincipal;
  TGenresFichierExterne FGenres;
};

// The factory the application hands to the table: Instancier forwards to the product's own.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
 public:
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABaseXi) : TObjetInterfacable(true), FBaseXi(ABaseXi) {}
  TRef<IConfigurationFichierExterne> Instancier() override { return InstancierConfiguration(); }

 protected:
  virtual TRef<IConfigurationFichierExterne> InstancierConfiguration() = 0;
  TBaseXi* FBaseXi;
};

// The outcome of an action on an external file.
QV_ENUMERATION(TypeCompteRenduActionFichierExterne, CRFEX_OK, CRFEX_ErreurIndetermine, CRFEX_FichierInexistant,
               CRFEX_FichierVerrouille, CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux, CRFEX_ArticleInexistant,
               CRFEX_ErreurCreationRepertoire, CRFEX_ErreurRenommageFichierPhysique,
               CRFEX_ErreurSuppressionFichierPhysique)

struct IResultatFichierExterne : virtual IInterface {
  static constexpr TGUID IID = GUID("{707DD6AE-5280-4A3D-B3D1-197CB0909B91}");
  virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;
};

// Serialised (after the class name): the result's children, the code as a 4-byte integer (read
// back from its low byte; a value beyond the enumeration reads as CRFEX_ErreurIndetermine), then
// the complement as a string.
class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne {
  QV_CLASSE(TResultatFichierExterne)
  QV_INTERFACES(TResultat, IResultatFichierExterne)
 public:
  explicit TResultatFichierExterne(bool ALiberationAutomatique = true) : TResultat(ALiberationAutomatique) {}
  TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, const String& AComplement)
      : FCompteRendu(ACompteRendu), FComplement(AComplement) {}

  TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
  const String& Complement() const noexcept { return FComplement; }
  // The code's message, followed by " (complement)" when there is one.
  String GetMessage() override;
  bool EstErreur() override { return FCompteRendu != CRFEX_OK; }
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Raises EResultat carrying such a result.
  [[noreturn]] static void LeverErreur(TypeCompteRenduActionFichierExterne ACompteRendu,
                                       const String& AComplement = String());
  // Declares the class by name, so that a peer reads it back.
  static void DeclarerClasse();

 private:
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;
  String FComplement;
};

class TXiFichierExterne : public TXiFichierExterne_Base {
  QV_CLASSE(TXiFichierExterne)
 public:
  using TXiFichierExterne_Base::TXiFichierExterne_Base;

  // Set once by the application's base instantiator; the configuration is made again at the
  // next use.
  void SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne> AInstanciateur);
  // The cached configuration, made on first use; nil when no factory is set.
  TRef<IConfigurationFichierExterne> GetConfiguration();
  // A new configuration, initialised for the base of that file name.
  void SetCheminBase(const String& ANomFichierBase);
  // Empty when there is no configuration.
  String GetRepertoireRacinePrincipal();

  // Per genre: empty when the configuration does not know the genre.
  String GetRepertoireRacineDeGenre(Cardinal AGenre);
  String GetSousRepertoireDeGenre(Cardinal AGenre);
  String GetSousRepertoireOriginauxDeGenre(Cardinal AGenre);
  String GetRepertoireRacinePrincipalDeGenre(Cardinal AGenre);
  String GetRepertoireOriginauxDeGenre(Cardinal AGenre);
  // The genre's files in the order of their relative paths.
  void NumerosFichiersDeGenre(Cardinal AGenre, TCardinalDynArray& AListe) const;

  // Per file: empty when the article does not exist, or when its path is not under its genre's
  // root (an unknown genre has no root).
  String GetCheminComplet(Cardinal ANumero);
  // The relative path, after the genre's subfolder when asked.
  String GetChemin(Cardinal ANumero, bool AAvecSousRepertoireGenre);
  // After the last "\" or ":".
  String GetNomFichier(Cardinal ANumero) const;
  bool ExisteFichier(Cardinal AGenre, const String& ACheminRelatif) const;
  // Whether AFichier describes other content than the article: true for a missing article,
  // false for the same size and checksum, else true only for a real description (size above
  // 0, a checksum).
  bool EstDifferent(Cardinal ANumero, const TypeFichierExterne& AFichier) const;

  // Loads the file and proves it is the one described: size first, then the MD5 (case
  // ignored). Raises EResultat carrying a TResultatFichierExterne (AFlux then nil):
  // CRFEX_ArticleInexistant, CRFEX_FichierInexistant (no file, or a path out of its root),
  // CRFEX_FichierVerrouille (a file that cannot be opened for reading),
  // CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux, CRFEX_ErreurIndetermine.
  void ChargerFichier(Cardinal ANumero, std::unique_ptr<TFluxSerialisable>& AFlux);
  // The same checks (the content hashed piece by piece), the file then left open for reading at
  // its start instead of loaded: for a file too large to hold in memory.
  void OuvrirFichier(Cardinal ANumero, std::unique_ptr<TFileStream>& AFichier);
  // AConforme: the file exists (a path out of its root does not), and when it exists, it is
  // the one described. False when reading or hashing failed. An unknown article raises
  // EExceptionArticleInexistant when the file exists.
  bool VerifierFichier(Cardinal ANumero, bool& AConforme);

  // The part of a full path under the root; empty when it is not under it.
  static String CheminRelatifDe(const String& ACheminComplet, const String& ARepertoireRacine);
  // The checksum a record keeps of a file's content (its MD5, 32 upper-case digits).
  static String Empreinte(const TMemoryStream& AFlux);

 private:
  TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre);
  // Loaded into *AFlux when given, else opened into AFichier.
  void ChargerOuOuvrir(Cardinal ANumero, std::unique_ptr<TFluxSerialisable>* AFlux, std::unique_ptr<TFileStream>& AFichier);

  TRef<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
  TRef<IConfigurationFichierExterne> FConfiguration;
};

}  // namespace qv
