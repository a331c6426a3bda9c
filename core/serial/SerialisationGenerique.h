// Values known only by their type descriptor, written and read one by one: the parameters of a
// remote service method and the fields of a stored record.
//
// A description (TInfoParametreServiceInvocable) names one value (a parameter, a record field,
// the element of an array), locates it (a parameter by its offset in the call frame that clients
// are told of and by its slot in this build's argument pack, a field by its offset in the
// enclosing record, an array element at 0), tells in which direction it travels and holds the serialiser
// of its type (SerialisateurParametre.h). Records and arrays are described recursively, each
// field and element with its full dotted name ("Eleves.Elements.Nom").
//
// During one call or one record, values go through containers (TConteneurParametre), one per
// description, owned by a container manager: a value is copied from memory into its container
// and written from there, or read into its container and copied from there into memory.
//
// Serialised forms (complete form; each inside the object that holds it):
//   description   name (String), full name (String), offset (Int32), modes (Byte), then the
//                 serialiser as an interface: its class name or "NIL", then its content
//   list          count (Int32), then each description
//
// Modes: bit 0 the value goes in the request (in), bit 1 it comes back in the response (out),
// bit 2 it is passed by address. The combinations used are 1 (in, by value), 5 (in, by
// address), 7 (in and out, by address), 6 (out, by address), 2 (function result) and 3 (in and
// out by value: an object or interface whose content comes back).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/serial/SerialisateurParametre.h"

namespace qv {

constexpr Byte MP_Entree = 1;
constexpr Byte MP_Sortie = 2;
constexpr Byte MP_Adresse = 4;

class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public virtual IFSComplet,
                                       public virtual IFSTraceInfoInvocation {
  QV_CLASSE(TInfoParametreServiceInvocable)
  QV_INTERFACES(TObjetInterfacable, IFSComplet, IFSTraceInfoInvocation)
 public:
  // Owned by its list or its serialiser, not self-destroying by default.
  explicit TInfoParametreServiceInvocable(bool ALiberationAutomatique = false) : TObjetInterfacable(ALiberationAutomatique) {}

  String FNom;
  String FNomComplet;
  // The offset described to clients: in a method's call frame of the original 32-bit build
  // (core/ordres/InterfaceService.h), or in the enclosing record.
  Integer FDecalage = 0;
  // Where this build keeps a parameter's value: its slot in the call's argument pack. Not
  // written with the description (a description read back calls nothing).
  Integer FDecalageCase = 0;
  Byte FModes = 0;
  // The operations that may free (copy, empty) never free for this description.
  bool FSansLiberation = false;

  ISerialisateurParametre* Serialisateur() const { return FSerialisateur.get(); }
  void SetSerialisateur(TRef<ISerialisateurParametre> ASerialisateur) { FSerialisateur = std::move(ASerialisateur); }

  TInfoParametreServiceInvocable* ChercherParametre(const String& ANomRelatif);
  // A container named FNom.
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire);
  void AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur);
  void ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur);
  // Registers itself under FNomComplet, then what its serialiser describes.
  void EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire);
  void Copier(const void* ASource, void* ADestination, bool ALiberer);
  void Vider(void* AAdresse, bool ALiberer);
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer);
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul);
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul);
  Integer Taille();
  // Taille rounded up to a multiple of 4.
  Integer TailleAlignee();
  // The value's address in an argument pack: ACadre + FDecalageCase. A pack holds every value
  // in place, so the by-address bit describes how the value is passed, not where it is.
  void* AdresseValeur(void* ACadre) const { return static_cast<Byte*>(ACadre) + FDecalageCase; }
  // Stores a signed 32-bit value at AdresseValeur(ACadre).
  void AffecterEntier(void* ACadre, Integer AValeur) const;
  // Modes exactly 3: the content of an existing object comes back.
  bool EstParametreAdresse() const { return FModes == (MP_Entree | MP_Sortie); }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // "Classe", "Nom", "Mode" unless the modes are 1 or 3 ("OUT" without the in bit, "VAR" with
  // in and out, "CONST" otherwise), then "Serialisateur" with the serialiser's trace.
  void SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TRef<ISerialisateurParametre> FSerialisateur;
};

// The ordered descriptions of one method's parameters or of one record's fields; owns them.
class TListeInfoParametresServiceInvocable : public TObjetInterfacable,
                                             public virtual IFSComplet,
                                             public virtual IFSTraceInfoInvocation {
  QV_CLASSE(TListeInfoParametresServiceInvocable)
  QV_INTERFACES(TObjetInterfacable, IFSComplet, IFSTraceInfoInvocation)
 public:
  explicit TListeInfoParametresServiceInvocable(bool ALiberationAutomatique = false)
      : TObjetInterfacable(ALiberationAutomatique) {}

  Integer NombreParametres() const { return static_cast<Integer>(FParametres.size()); }
  // Frees the descriptions beyond ANombre, creates empty ones up to it.
  void SetNombreParametres(Integer ANombre);
  TInfoParametreServiceInvocable* Parametres(Integer AIndice) const { return FParametres.at(static_cast<size_t>(AIndice)).get(); }
  // The part before the first "." names a description (case ignored, the first that matches);
  // what follows is looked up below it. Nil when absent at any level.
  TInfoParametreServiceInvocable* ChercherParametre(const String& ANomComplet);
  void EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire);

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // The count read is bounded by what the stream holds.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // One item "Parametre" per description.
  void SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable>> FParametres;
};

// Descriptions by full dotted name (not owned).
class TInfosParametresParNomComplet {
 public:
  // Raises EDuplicateKey when the full name is already registered.
  void EnregistrerParametre(TInfoParametreServiceInvocable* AParam);
  TInfoParametreServiceInvocable* Chercher(const String& ANomComplet) const;
  // In order of registration.
  const std::vector<TInfoParametreServiceInvocable*>& Parametres() const { return FOrdre; }

 private:
  // A call's few descriptions are compared one after the other; the map by name is made only
  // beyond CTailleSansTable of them (it is then the one looked at).
  static constexpr size_t CTailleSansTable = 16;
  std::unordered_map<String, TInfoParametreServiceInvocable*> FParNom;
  std::vector<TInfoParametreServiceInvocable*> FOrdre;
};

// ---------------------------------------------------------------------------------------------
// Containers

// A value of one description's type, built in storage of its own and destroyed with the
// container (destroying a value frees no object it refers to: emptying with ALiberer does).
class TConteneurParametre {
 public:
  TConteneurParametre(String ANom, ISerialisateurParametre* ASerialisateur);
  virtual ~TConteneurParametre();
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  String FNom;
  void* FAdresseValeur;

 private:
  TRef<ISerialisateurParametre> FSerialisateur;
};

class TConteneurParametreRaw : public TConteneurParametre {
  using TConteneurParametre::TConteneurParametre;
};
class TConteneurParametreString : public TConteneurParametre {
  using TConteneurParametre::TConteneurParametre;
};
class TConteneurParametreWideString : public TConteneurParametre {
  using TConteneurParametre::TConteneurParametre;
};
class TConteneurParametreInterface : public TConteneurParametre {
  using TConteneurParametre::TConteneurParametre;
};
class TConteneurParametreObjet : public TConteneurParametre {
  using TConteneurParametre::TConteneurParametre;
};

// The field containers are the manager's, in field order.
class TConteneurParametreRecord : public TConteneurParametre {
 public:
  using TConteneurParametre::TConteneurParametre;
  std::vector<TConteneurParametre*> FConteneursChamps;
};

// The element container is the manager's.
class TConteneurParametreTableauDynamique : public TConteneurParametre {
 public:
  TConteneurParametreTableauDynamique(String ANom, ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneurElement)
      : TConteneurParametre(std::move(ANom), ASerialisateur), FConteneurElement(AConteneurElement) {}
  TConteneurParametre* FConteneurElement;
};

class TConteneurParametreTableauTailleFixe : public TConteneurParametre {
 public:
  TConteneurParametreTableauTailleFixe(String ANom, ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneurElement)
      : TConteneurParametre(std::move(ANom), ASerialisateur), FConteneurElement(AConteneurElement) {}
  TConteneurParametre* FConteneurElement;
};

// An open array's value: the address of its first element and its count minus one (-1 when
// empty).
struct TypeTableauOuvert {
  void* PtrValeurs = nullptr;
  Integer TailleMoinsUn = -1;
};

// Elements built in one block by their serialiser, destroyed with it.
class TStockageElements {
 public:
  TStockageElements() = default;
  ~TStockageElements() { Liberer(); }
  TStockageElements(const TStockageElements&) = delete;
  TStockageElements& operator=(const TStockageElements&) = delete;

  // Frees the former elements, then builds ANombre value-initialised ones.
  void Allouer(ISerialisateurParametre* ASerialisateur, Int64 ANombre);
  void Liberer();
  void* Element(Int64 AIndice) const { return static_cast<Byte*>(FDonnees) + AIndice * FTaille; }
  void* Donnees() const { return FDonnees; }

 private:
  TRef<ISerialisateurParametre> FSerialisateur;
  void* FDonnees = nullptr;
  Int64 FNombre = 0;
  Integer FTaille = 0;
};

// The elements read are kept in FStockage, to which the value points.
class TConteneurParametreTableauOuvert : public TConteneurParametre {
 public:
  TConteneurParametreTableauOuvert(String ANom, ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneurElement)
      : TConteneurParametre(std::move(ANom), ASerialisateur), FConteneurElement(AConteneurElement) {}
  TConteneurParametre* FConteneurElement;
  TStockageElements FStockage;
};

// The containers of one call or one record, by description; owns them.
class TGestionnaireConteneurs {
 public:
  TGestionnaireConteneurs() = default;
  TGestionnaireConteneurs(const TGestionnaireConteneurs&) = delete;
  TGestionnaireConteneurs& operator=(const TGestionnaireConteneurs&) = delete;

  // The description's container, made by its CreerConteneur on the first request.
  TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* AInfoParametre);

 private:
  std::unordered_map<const TInfoParametreServiceInvocable*, std::unique_ptr<TConteneurParametre>> FConteneurs;
};

// Storage for values: aligned for any type.
void* AllouerValeur(size_t ATaille);
void LibererValeur(void* AValeur);

}  // namespace qv
