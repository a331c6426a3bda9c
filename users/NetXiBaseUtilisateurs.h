// The stored tables of the users base: one per in-memory table, each a single-file stored table
// whose records are written field by field (little-endian, no padding; strings are the file
// formatter's strings, a byte array its 32-bit count then the bytes). References are stored as
// the referenced article's ident. The layouts of the users base's own tables are declared by
// their schemas (users/TableUTI_<Table>.schema) and converted in their stored units
// (users/NetTableUTI_<Table>.h); the DozeZod accounts' layout, whose table is the products'
// common one, by common/TableCP_DozeZod.schema (users/NetTableCP_DozeZod.h).
//
// Every record read has Synchronise true. The profiles' state (loaded, in service, activation
// time), which the file does not hold, travels in the users-base stream after the file's image:
// the state block of TNetXiProfilsServeur (EcrireEtat / LireEtat):
//
//   marker 0x01020304 (i32), count of profiles (i32), then per profile in number order:
//   Ident u32, Charge Boolean, EnService Boolean, HeureActivation 8-byte double
#pragma once

#include "core/base/ResourceString.h"
#include "store/NetXiDor.h"
#include "users/I_InterventionsBaseUtilisateurs.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TNetBaseUtilisateurs;

QV_RESOURCESTRING(SDecalageEtatProfils, u"décalage")
QV_RESOURCESTRING(SDecalageNombreArticlesEtat, u"décalage entre nombre d'articles")
QV_RESOURCESTRING(SValeurEnumerationInconnue, u"%s : valeur %d inconnue")

inline constexpr Integer CMarqueurEtatProfils = 0x01020304;

// The data names of the five stored tables, in the order the base creates them.
inline constexpr char16_t CNomDonneeDozeZod[] = u"DozeZod";
inline constexpr char16_t CNomDonneeProfilServeur[] = u"ProfilServeur";
inline constexpr char16_t CNomDonneeUtilisateur[] = u"Utilisateur";
inline constexpr char16_t CNomDonneeGroupeUtilisateurs[] = u"GroupeUtilisateurs";
inline constexpr char16_t CNomDonneeAffectationUtilisateur[] = u"AffectationUtilisateur";

// The stored table of every users-base table.
class TNetXiBaseUtilisateurs : public TNetXiMonoFichier {
  QV_CLASSE(TNetXiBaseUtilisateurs)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // The table's state that the file does not hold, written after the file's image in the
  // users-base stream and read back: nothing here.
  virtual void EcrireEtat(IFormatter* AFormatter);
  virtual void LireEtat(IFormatter* AFormatter);

  // After a change the table publishes, the whole base is written to its file unless the base is
  // not open or is being read: at once, or inside a transaction once it commits, never for a dry
  // run (users/SuiteValidationUTI.h). A failed write is journalled; the next change writes again.
  void ApresModification(Integer AGenre, Cardinal ANumero) override;

  // The stored users base that owns the table (nil when the owner is another base).
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() const;

 protected:
  // An ordinal read from a file as an enumeration value; an unknown one gives ARepli and an
  // error naming the field.
  template <class E>
  E EnumerationStockeeLue(Cardinal AValeur, E AMax, E ARepli, const char16_t* AChamp, TRef<IErreur>& AErreur) {
    if (AValeur <= static_cast<Cardinal>(AMax)) return static_cast<E>(AValeur);
    AjouterErreurDeserialisation(AErreur, Texte(SValeurEnumerationInconnue, {String(AChamp), AValeur}));
    return ARepli;
  }
  // The in-memory table of another stored table of the base, by its data name (nil when none).
  TXiClientServeur_* TableDonnee(const String& ANom) const;
  // The base's interventions (nil when none).
  IInterventionsBaseUtilisateurs* Interventions() const;
  // The version of the file the base was read from.
  TypeVersion VersionOrigine() const;
};

// The stored table of the server profiles, with their state block. Reading raises "décalage"
// on another marker (or a block cut short) and "décalage entre nombre d'articles" when the
// count is not the table's; each known profile is changed with its values, those of an unknown
// ident are skipped.
class TNetXiProfilsServeur : public TNetXiBaseUtilisateurs {
  QV_CLASSE(TNetXiProfilsServeur)
 public:
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;
  void EcrireEtat(IFormatter* AFormatter) override;
  void LireEtat(IFormatter* AFormatter) override;
};

}  // namespace qv
