// The registry of the Windows editions, kept in files.
//
// The settings that the Windows editions keep in the registry (SMTP and proxy settings, the
// session values, window placements, the internal menu's permission) are kept in one file per
// root in the server's configuration folder (RepertoireConfigurationServeur, QVDirectory.h):
// "HKEY_CURRENT_USER.qvreg" for the current user's keys and "HKEY_LOCAL_MACHINE.qvreg" for the
// machine's. Keys keep their Windows paths ("Software\Quorvale\Serveur\21.0\Session"), with
// "\" between names; names of keys and of values are compared without regard to case and keep
// the case they were created with. Values keep their Windows types.
//
// Every operation reads the file afresh, so that processes sharing a file see each other's
// changes. A change reads, changes and writes the whole file under an exclusive lock on the
// file "<name>.lock" beside it, writing a temporary file in the same folder that then replaces
// the file by a rename: a crash leaves the old file or the new one, never half a file. Files
// and the folder are created readable by their owner only.
//
// A file that is not exactly as described in FichierRegistre.cpp is refused with
// ERegistreInvalide, and it is never overwritten: nothing is lost, and the administrator can
// restore or remove it.
#pragma once

#include "core/base/Exception.h"
#include "core/base/Types.h"

namespace qv {

QV_EXCEPTION(ERegistre, Exception)
QV_EXCEPTION(ERegistreInvalide, ERegistre)

enum class TRacineRegistre { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// Value types, numbered as in Windows.
constexpr Cardinal REG_NONE = 0;
constexpr Cardinal REG_SZ = 1;
constexpr Cardinal REG_EXPAND_SZ = 2;
constexpr Cardinal REG_BINARY = 3;
constexpr Cardinal REG_DWORD = 4;
constexpr Cardinal REG_MULTI_SZ = 7;
constexpr Cardinal REG_QWORD = 11;

// Limits of the file; a change that would pass them is refused.
constexpr size_t REGISTRE_TAILLE_CHEMIN_MAX = 32767;   // bytes of a key path in UTF-8
constexpr size_t REGISTRE_TAILLE_NOM_CLE_MAX = 255;    // UTF-16 units of one key name
constexpr size_t REGISTRE_TAILLE_NOM_MAX = 65535;      // bytes of a value name in UTF-8
constexpr size_t REGISTRE_TAILLE_DONNEE_MAX = 16u << 20;
constexpr size_t REGISTRE_TAILLE_FICHIER_MAX = 64u << 20;

struct TValeurRegistre {
  Cardinal Genre = REG_NONE;
  TBytes Donnees;

  static TValeurRegistre Chaine(StringView ATexte, Cardinal AGenre = REG_SZ);  // UTF-16LE, no closing NUL
  static TValeurRegistre Entier(Cardinal AValeur);                              // REG_DWORD
  static TValeurRegistre Entier64(uint64_t AValeur);                            // REG_QWORD
  static TValeurRegistre Binaire(TBytes AOctets);                               // REG_BINARY

  // The data read as UTF-16LE text up to its first NUL, whatever the type.
  String EnTexte() const;
  // The number of a REG_DWORD or REG_QWORD; false for another type.
  bool EnEntier(Cardinal& AValeur) const;
  bool EnEntier64(uint64_t& AValeur) const;

  friend bool operator==(const TValeurRegistre&, const TValeurRegistre&) = default;
};

class TFichierRegistre {
 public:
  explicit TFichierRegistre(String ANomFichier);
  // The file of a root in a folder.
  static String NomFichier(TRacineRegistre ARacine, const String& ADossier);
  const String& Fichier() const { return FNomFichier; }

  // Every operation raises ERegistreInvalide on a malformed file, ERegistre when the file
  // cannot be read or written or a key path is not valid (an empty name between two "\", a
  // name longer than 255 characters). Leading and trailing "\" of a key path are ignored; the
  // empty path is the root.
  bool CleExiste(const String& ACle) const;
  // Creates the key and its missing parents; writes nothing when it exists.
  void CreerCle(const String& ACle);
  // Deletes the key with its sub-keys and values; false when it does not exist. The root
  // cannot be deleted.
  bool SupprimerCle(const String& ACle);
  // Names of the sub-keys and of the values of a key (empty when it does not exist).
  TStringDynArray SousCles(const String& ACle) const;
  TStringDynArray NomsValeurs(const String& ACle) const;

  // False when the key or the value does not exist.
  bool LireValeur(const String& ACle, const String& ANom, TValeurRegistre& AValeur) const;
  // Creates the key with its parents when missing.
  void EcrireValeur(const String& ACle, const String& ANom, const TValeurRegistre& AValeur);
  // False when the key or the value does not exist.
  bool SupprimerValeur(const String& ACle, const String& ANom);

 private:
  String FNomFichier;
};

namespace detail {
// CRC-32 of the ISO-HDLC kind (as zlib's crc32), used by the file's header.
uint32_t Crc32Registre(const Byte* AOctets, size_t ANombre);
}  // namespace detail

}  // namespace qv
