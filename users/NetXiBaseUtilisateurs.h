// The stored tables of the users base: one per in-memory table, each a single-file stored table
// whose records are written field by field in the layouts below (little-endian, no padding;
// strings are the file formatter's strings, a byte array its 32-bit count then the bytes).
// References are stored as the referenced article's ident.
//
//   TypeNetDozeZod (45)                 Ident u32, Email string, MotDePasse 28 raw bytes,
//                                       Guid string, Etat 1 byte, Details string
//   TypeNetProfilServeur                Ident u32, Nom, PortTcpEcoute, BaseAssociee, PosteHote
//                                       strings, AdresseHote u32 (the IPv4 address only),
//                                       Iconifier, DemarrerEnService Booleans
//   TypeNetUtilisateur (34)             Ident u32, GenreUtilisateur u32, NomUtilisateur string,
//                                       LoginUtilisateurHexa string (136 hexadecimal digits),
//                                       MotDePasseHexa string (56 digits), MDPModifiable,
//                                       AdminPotentiel Booleans, Email, IdentifiantLDAP strings,
//                                       IdentDozeZod u32
//   TypeNetUtilisateurAvant_3_0_1 (30)  the same without IdentDozeZod (read only)
//   TypeNetGroupeUtilisateurs (25)      Ident u32, Nom string, Autorisations u32, Droits byte
//                                       array, DeconnexionAuto Boolean, DelaiDeconnexion u32,
//                                       IdentDozeZod u32
//   TypeNetGroupeUtilisateursAvant_3_0_1 (21)  the same without IdentDozeZod (read only)
//   TypeNetAffectationUtilisateur (16)  Ident, IdentProfilServeur, IdentUtilisateur,
//                                       IdentGroupeUtilisateurs u32 (the user before the group)
//
// Every record read has Synchronise true. The profiles' state (loaded, in service, activation
// time), which the file does not hold, travels in the users-base stream after the file's image:
// the state block of TNetProfilServeur (EcrireEtat / LireEtat):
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

#define QV_CHAMPS_TypeNetDozeZod(C)   \
  C(Cardinal, Ident)                  \
  C(String, Email)                    \
  C(TypeMotDePasseCrypte, MotDePasse) \
  C(String, Guid)                     \
  C(TypeEtatDozeZod, Etat)            \
  C(String, Details)
QV_ENREGISTREMENT_COMPACT(TypeNetDozeZod)

#define QV_CHAMPS_TypeNetProfilServeur(C) \
  C(Cardinal, Ident)                      \
  C(String, Nom)                          \
  C(String, PortTcpEcoute)                \
  C(String, BaseAssociee)                 \
  C(String, PosteHote)                    \
  C(Cardinal, AdresseHote)                \
  C(Boolean, Iconifier)                   \
  C(Boolean, DemarrerEnService)
QV_ENREGISTREMENT_COMPACT(TypeNetProfilServeur)

#define QV_CHAMPS_UTILISATEUR_AVANT_3_0_1(C) \
  C(Cardinal, Ident)                         \
  C(Cardinal, GenreUtilisateur)              \
  C(String, NomUtilisateur)                  \
  C(String, LoginUtilisateurHexa)            \
  C(String, MotDePasseHexa)                  \
  C(Boolean, MDPModifiable)                  \
  C(Boolean, AdminPotentiel)                 \
  C(String, Email)                           \
  C(String, IdentifiantLDAP)

#define QV_CHAMPS_TypeNetUtilisateurAvant_3_0_1(C) QV_CHAMPS_UTILISATEUR_AVANT_3_0_1(C)
QV_ENREGISTREMENT_COMPACT(TypeNetUtilisateurAvant_3_0_1)

#define QV_CHAMPS_TypeNetUtilisateur(C) \
  QV_CHAMPS_UTILISATEUR_AVANT_3_0_1(C)  \
  C(Cardinal, IdentDozeZod)
QV_ENREGISTREMENT_COMPACT(TypeNetUtilisateur)

#define QV_CHAMPS_GROUPE_AVANT_3_0_1(C) \
  C(Cardinal, Ident)                    \
  C(String, Nom)                        \
  C(Cardinal, Autorisations)            \
  C(TBytes, Droits)                     \
  C(Boolean, DeconnexionAuto)           \
  C(Cardinal, DelaiDeconnexion)

#define QV_CHAMPS_TypeNetGroupeUtilisateursAvant_3_0_1(C) QV_CHAMPS_GROUPE_AVANT_3_0_1(C)
QV_ENREGISTREMENT_COMPACT(TypeNetGroupeUtilisateursAvant_3_0_1)

#define QV_CHAMPS_TypeNetGroupeUtilisateurs(C) \
  QV_CHAMPS_GROUPE_AVANT_3_0_1(C)              \
  C(Cardinal, IdentDozeZod)
QV_ENREGISTREMENT_COMPACT(TypeNetGroupeUtilisateurs)

#define QV_CHAMPS_TypeNetAffectationUtilisateur(C) \
  C(Cardinal, Ident)                               \
  C(Cardinal, IdentProfilServeur)                  \
  C(Cardinal, IdentUtilisateur)                    \
  C(Cardinal, IdentGroupeUtilisateurs)
QV_ENREGISTREMENT_COMPACT(TypeNetAffectationUtilisateur)

// The stored table of every users-base table.
class TNetXiBaseUtilisateurs : public TNetXiMonoFichier {
  QV_CLASSE(TNetXiBaseUtilisateurs)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // The table's state that the file does not hold, written after the file's image in the
  // users-base stream and read back: nothing here.
  virtual void EcrireEtat(IFormatter* AFormatter);
  virtual void LireEtat(IFormatter* AFormatter);

  // After a change the table publishes, the whole base is written to its file at once, unless
  // the base is not open or is being read. A failed write is journalled; the next change (or
  // the store's save) writes again.
  void ApresModification(Integer AGenre, Cardinal ANumero) override;

  // The stored users base that owns the table (nil when the owner is another base).
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() const;

 protected:
  // The in-memory table of another stored table of the base, by its data name (nil when none).
  TXiClientServeur_* TableDonnee(const String& ANom) const;
  // The base's interventions (nil when none).
  IInterventionsBaseUtilisateurs* Interventions() const;
  // The version of the file the base was read from.
  TypeVersion VersionOrigine() const;
};

// A users-base table of in-memory record T kept in the stored layout TNet.
template <class T, class TNet>
class TNetXiBaseUtilisateursType : public TNetXiDorType<T, TNet, TNetXiBaseUtilisateurs> {
 public:
  using TNetXiDorType<T, TNet, TNetXiBaseUtilisateurs>::TNetXiDorType;
};

class TNetDozeZodUTI : public TNetXiBaseUtilisateursType<TypeDozeZod, TypeNetDozeZod> {
  QV_CLASSE(TNetDozeZodUTI)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void ConvertirNetEnXi(const TypeNetDozeZod& ANet, TypeDozeZod& AXi, TRef<IErreur>& AErreur, Integer AFlag) override;
  void ConvertirXiEnNet(const TypeDozeZod& AXi, TypeNetDozeZod& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) override;
};

class TNetProfilServeur : public TNetXiBaseUtilisateursType<TypeProfilServeur, TypeNetProfilServeur> {
  QV_CLASSE(TNetProfilServeur)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // A profile read from a file below version 2 goes through the interventions.
  void ConvertirNetEnXi(const TypeNetProfilServeur& ANet, TypeProfilServeur& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
  void ConvertirXiEnNet(const TypeProfilServeur& AXi, TypeNetProfilServeur& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) override;

  // The state block. Reading raises "décalage" on another marker (or a block cut short) and
  // "décalage entre nombre d'articles" when the count is not the table's; each known profile
  // is changed with its values, those of an unknown ident are skipped.
  void EcrireEtat(IFormatter* AFormatter) override;
  void LireEtat(IFormatter* AFormatter) override;
};

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur> {
  QV_CLASSE(TNetUtilisateur)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // A malformed hexadecimal login or password raises EConvertError.
  void ConvertirNetEnXi(const TypeNetUtilisateur& ANet, TypeUtilisateur& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
  void ConvertirXiEnNet(const TypeUtilisateur& AXi, TypeNetUtilisateur& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) override;
};

// Read only: files below 3.0.1.
class TNetUtilisateurAvant_3_0_1
    : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1> {
  QV_CLASSE(TNetUtilisateurAvant_3_0_1)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void ConvertirNetEnXi(const TypeNetUtilisateurAvant_3_0_1& ANet, TypeUtilisateur& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
};

class TNetGroupeUtilisateurs : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
  QV_CLASSE(TNetGroupeUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // An administration group receives the interventions' default rights; another group read
  // from an older file has its rights converted by them.
  void ConvertirNetEnXi(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
  void ConvertirXiEnNet(const TypeGroupeUtilisateurs& AXi, TypeNetGroupeUtilisateurs& ANet,
                        TRef<IErreur>& AErreur, Cardinal, Integer) override;
};

// Read only: files below 3.0.1.
class TNetGroupeUtilisateursAvant_3_0_1
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_1> {
  QV_CLASSE(TNetGroupeUtilisateursAvant_3_0_1)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void ConvertirNetEnXi(const TypeNetGroupeUtilisateursAvant_3_0_1& ANet, TypeGroupeUtilisateurs& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override;
};

class TNetAffectationUtilisateur
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
  QV_CLASSE(TNetAffectationUtilisateur)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // The three idents must name existing articles.
  void ConvertirNetEnXi(const TypeNetAffectationUtilisateur& ANet, TypeAffectationUtilisateur& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override;
  void ConvertirXiEnNet(const TypeAffectationUtilisateur& AXi, TypeNetAffectationUtilisateur& ANet,
                        TRef<IErreur>& AErreur, Cardinal, Integer) override;
};

}  // namespace qv
