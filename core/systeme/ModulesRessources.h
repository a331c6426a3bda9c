// Resource modules: files that carry named blocks of raw data ("resources"), loaded as data
// (nothing in them is run), and the list of the program's loaded modules, each with the
// resource module attached to it (its "resource instance").
//
// A module is known by its handle, a non-zero 32-bit number. The program itself is the module
// HInstancePrincipal, the only entry of the list of loaded modules; its resources are those the
// program's layers carry in their code and register by name (RecenserRessourceProgramme). A file
// loaded with ChargerModuleCommeDonnees gets a new handle, valid until
// LibererModule; handles are never reused within a process.
//
// The resource module file (numbers little-endian):
//
//   offset  size  field
//   0       8     signature, the ASCII bytes "QVMODRES"
//   8       2     format version: 1
//   10      2     number of resources N: 1 to 64
//   12            the N resources, one after the other, each:
//                   +0      1  name length L: 1 to 32
//                   +1      L  name: ASCII letters, digits and "_"; names are compared
//                              ignoring case and no two resources of a file share one
//                   +1+L    4  data size S: at most 32 MiB
//                   +5+L    S  the data
//   The file ends with the last resource's data; the whole file is at most 64 MiB.
//
// A file that breaks any of these rules is refused whole with EModuleDeRessourcesInvalide,
// whose message names the file and the rule broken; nothing of it is kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SModuleRessourcesIncorrect, u"Module de ressources \"%0:s\" incorrect : %1:s")
QV_RESOURCESTRING(SModuleRessourcesTropGrand, u"sa taille dépasse %d octets")
QV_RESOURCESTRING(SModuleRessourcesSignature, u"signature absente")
QV_RESOURCESTRING(SModuleRessourcesVersion, u"version %d non gérée")
QV_RESOURCESTRING(SModuleRessourcesNombre, u"nombre de ressources %0:d hors des limites (1 à %1:d)")
QV_RESOURCESTRING(SModuleRessourcesNom, u"nom de ressource incorrect à la position %d")
QV_RESOURCESTRING(SModuleRessourcesDouble, u"ressource \"%s\" en double")
QV_RESOURCESTRING(SModuleRessourcesTaille, u"taille de la ressource \"%0:s\" hors des limites (%1:d octets au plus)")
QV_RESOURCESTRING(SModuleRessourcesTronque, u"fichier tronqué à la position %d")
QV_RESOURCESTRING(SModuleRessourcesEnTrop, u"%d octets en trop après la dernière ressource")

QV_EXCEPTION(EModuleDeRessourcesInvalide, EReadError)

using THandleModule = Cardinal;

// The program's own module.
constexpr THandleModule HInstancePrincipal = 1;

constexpr size_t CTailleMaximaleModuleDeRessources = 64u * 1024 * 1024;
constexpr size_t CTailleMaximaleRessource = 32u * 1024 * 1024;
constexpr size_t CNombreMaximalRessources = 64;
constexpr size_t CLongueurMaximaleNomRessource = 32;
constexpr Word CVersionModuleDeRessources = 1;

struct TRessourceModule {
  std::string Nom;  // as written in the file
  TBytes Donnees;
};
using TContenuModuleDeRessources = std::vector<TRessourceModule>;

// The format above, read from bytes or a stream (ANomFichier only names the file in messages)
// and written to a stream (the content must keep the same rules). Raise
// EModuleDeRessourcesInvalide.
TContenuModuleDeRessources LireModuleDeRessources(const Byte* AOctets, size_t ATaille, StringView ANomFichier);
TContenuModuleDeRessources LireModuleDeRessources(TStream& AFlux, StringView ANomFichier);
void EcrireModuleDeRessources(TStream& AFlux, const TContenuModuleDeRessources& AContenu);

// Loads a module file as data and answers its new handle. Raises EFOpenError when the file
// cannot be opened and EModuleDeRessourcesInvalide when it is malformed.
THandleModule ChargerModuleCommeDonnees(const String& ANomFichier);
// Frees a module loaded as data; false for the program or an unknown handle. The resources
// already handed out stay readable by their holders.
bool LibererModule(THandleModule AModule);
// The resource of that name (ignoring case) in the module; none when the module or the
// resource is unknown.
std::shared_ptr<const TBytes> ChercherRessource(THandleModule AModule, std::string_view ANom);
// Registers (or replaces) a resource of the program's own module; the name as in a resource
// module file (ASCII letters, digits and "_", at most 32, compared ignoring case).
void RecenserRessourceProgramme(std::string_view ANom, TBytes ADonnees);
// The module's file name (the program's executable for HInstancePrincipal); empty when unknown.
String NomFichierModule(THandleModule AModule);

// One entry of the list of the program's loaded modules.
struct TModuleCharge {
  THandleModule Instance;
  THandleModule ResInstance;  // the attached resource module; Instance itself when none
};
// The list, in order (the program alone).
std::vector<TModuleCharge> ModulesCharges();
// Sets the resource instance of a loaded module (the former one is not freed: the caller
// decides); false when AInstance is not in the list.
bool DefinirInstanceRessources(THandleModule AInstance, THandleModule AResInstance);
// The resource instance of a loaded module; AInstance itself when it is not in the list.
THandleModule InstanceRessources(THandleModule AInstance);

}  // namespace qv
