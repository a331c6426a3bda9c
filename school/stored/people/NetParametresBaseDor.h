// The parameter blocks of a school base and the parameters section ("PARAM") of its main file.
//
// Each parameter object of the school base is stored as one block: its name as a String, then
// its fields, each one wire value of the binary formatter (little-endian, no padding), with the
// Canary (Cardinal FFEFCDAB) between groups of fields:
//
//   Boolean 1 (0 or 1) | Byte, ShortInt 1 | SmallInt, Word 2 | Integer, Cardinal 4 |
//   Int64 8 (also 64-bit week sets) | Double, DateTime 8 | String 4 + n (signed byte count, then
//   n bytes of UTF-8) | Raw(n) n bytes as they stand (older layouts only) | Canary 4
//
// Blocks carry no length: a reader knows each block's layout, and the name check and the
// Canaries catch a reader that went out of step. "PARAM" holds the 20 blocks below in this
// order, then "DASTREL" when the stored base is a teacher edition (INetBaseDastrel):
//
//   PROP GRL ANNEE LIBL PCF MON PTA PID CTCT IMP SIT CALC PGEP PRV RESS STAT ABS NOT BRE EXP
//
// "DEP" is a block of the datum (its commands apply and roll back) but not of the file.
// Older bases of this product (below 20) keep other orders: from 11 to below 12
//   PCF KRT ANNEE LIBL ABS BRE EXP NOT IMP PROP PID IET MON [DASTREL]
// and from 12 to below 20
//   GRL PCF CTCT KRT ANNEE LIBL ABS BRE EXP NOT IMP PROP PID MON [DASTREL]
// "KRT" and "IET" are read by their own blocks (NetParametresAnciensDor.h); below 11 the
// parameters are one fixed layout (NetParametresFixesDor.h), as in the older teacher-edition
// files, whose formatter reads and checks their header first.
//
// Names of older bases of this product are read under their current name: "TPS" as "ANNEE"
// below 12.0.0.0; "LIBH" as "LIBL", "CFG" as "PCF", "IDN" as "PID" below 20.0.0.0. Names
// compare without regard to case.
//
// A block's Ecrire writes, and its Lire accepts, the current layout of that one block: the
// rollback copy of a parameter object inside a base transaction is its block's bytes. Block
// contents are never journalled or traced (some hold ciphered passwords).
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/base/MulticastEvents.h"
#include "core/serial/BinaryFormatter.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "store/NetBase.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NetFichierParametres.h"
#include "store/NetParametresBase.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {

QV_RESOURCESTRING(SErreurLectureParametresBase, u"Erreur lors de la lecture des paramètres de la base")
QV_RESOURCESTRING(STableArticlesSupprimesInconnue, u"Articles supprimés d'une table inconnue : %s")
QV_RESOURCESTRING(SEntetePrincipal, u"Principal")
QV_RESOURCESTRING(SNombreParametresBaseIncorrect, u"Nombre incorrect dans les paramètres de la base : %d")

// The 20 blocks of the file, in file order.
inline constexpr std::array<const char16_t*, 20> cBlocsFichierParametres = {
    u"PROP", u"GRL",  u"ANNEE", u"LIBL", u"PCF", u"MON", u"PTA",  u"PID", u"CTCT", u"IMP",
    u"SIT",  u"CALC", u"PGEP",  u"PRV",  u"RESS", u"STAT", u"ABS", u"NOT", u"BRE",  u"EXP"};
inline constexpr const char16_t* cNomBlocDastrel = u"DASTREL";

// Raised once the parameters of a base are read, with its school base.
using TNotifFinLireParametres = TGestionnaireEvenement<void(TBaseXiDor*), struct TNotifFinLireParametres_>;

// Reading and writing one wire value; a read that fails (a formatter without exceptions)
// raises the read error all the same, so that a half-read value never passes for one.
namespace fil {
template <class T>
T Lire(IFormatterTypesSimples* AFormatter);
// The same that answers false, AValeur unchanged, when the read fails without raising (a
// formatter whose exceptions are off): the older records read by checking each read.
template <class T>
bool EssayerLire(IFormatterTypesSimples* AFormatter, T& AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Boolean AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Byte AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, ShortInt AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Word AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Integer AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Cardinal AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Int64 AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, Double AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, const String& AValeur);
void Ecrire(IFormatterTypesSimples* AFormatter, const char16_t* AValeur) = delete;
// Raw(n): ANombre bytes; a count larger than what the stream still holds is refused before
// anything is allocated.
TBytes LireOctets(IFormatterTypesSimples* AFormatter, Int64 ANombre);
void EcrireOctets(IFormatterTypesSimples* AFormatter, const TBytes& AOctets);
// A byte or ordinal value stored zero-extended in a Cardinal: the low byte.
inline Byte OctetBas(Cardinal AValeur) { return static_cast<Byte>(AValeur & 0xFFu); }
}  // namespace fil

// The 616-byte block of the older parameter layouts: 154 four-byte values.
inline constexpr Integer cTailleBlocParametresAncien = 616;
using TypeBlocParametresAncien = std::array<Cardinal, cTailleBlocParametresAncien / 4>;
// The block zeroed, then its 616 bytes read raw (a stream holding fewer is refused); ACompte the
// highest index of its values, 153.
void LireBlocParametresAncien(IFormatterTypesSimples* AFormatter, TypeBlocParametresAncien& ABloc, Integer& ACompte);

// The base of every block of a school base: it knows the school base of its stored base (to
// reach the other parameter objects) and reads the names of older bases.
class TNetParametresBaseDorvan : public TNetParametresBase {
 public:
  TNetParametresBaseDorvan(TNetBase* ANetBase, TParametresBase* AParametres, const String& ANom);

  // Reads the name, translates an older name of this product, compares it with the block's
  // name ignoring case: EExceptionLectureFichier "Nom de paramètres de base incorrect
  // (décalage ?)" on a mismatch.
  void Lire(IFormatter* AFormatter) override;

  TBaseXiDor* GetBaseXiDor() const { return FBaseXiDor; }
  // Another block of the same datum (none when absent).
  TNetParametresBase* AutreBloc(const String& ANom) const;

 protected:
  TypeVersion Version() const;
  TypeProduitQuorvale Produit() const;
  // The base's version is below that one (a shorter version that is a prefix is lower).
  bool VersionAvant(std::initializer_list<Byte> ANumeros) const;
  bool DeProduit(TypeProduitQuorvale AProduit) const { return Produit() == AProduit; }
  template <class T>
  T& Objet() const {
    return static_cast<T&>(*FParametres);
  }
  // Another parameter object of the school base (none without school base).
  template <class T>
  T* Autre() const {
    return FBaseXiDor ? FBaseXiDor->Parametres<T>() : nullptr;
  }

  TBaseXiDor* FBaseXiDor;
};

// The datum "PARAMBASE" of a school base: its blocks by name. It appears in files of the
// timetabling product from 16.0.0.0 and of this product from 11.0.0.0.
class TNetDonneeParametresBaseDor : public TNetDonneeParametresBase {
  QV_CLASSE(TNetDonneeParametresBaseDor)
 public:
  // ANetBase: the stored base (its origin product sets the version of appearance).
  explicit TNetDonneeParametresBaseDor(TNetBase* ANetBase);
  // The block of that name (none when absent).
  TNetParametresBase* Bloc(const String& ANom) { return GetDictionnaire().GetParametre(ANom); }
};

// Registers with the stored school base (RecenserInstanciateursParametres) the making of its
// datum "PARAMBASE", registered in the base's main file with its 21 blocks (the 20 of the file
// and "DEP") over the school base's parameter objects, and of its teacher-edition block. Run
// at start-up, before any stored school base is loaded.
void InitialiserParametresBaseDor();

// The main file of a school base (".vlt").
class TNetFichierParametresDorvan : public TNetFichierParametres {
  QV_CLASSE(TNetFichierParametresDorvan)
 public:
  TNetFichierParametresDorvan(TNetBase* ABase, const TClasseFormatterBinaire& AClasseFormatter);
  static std::unique_ptr<TNetFichierParametres> Fabriquer(TNetBase* ABase, const TClasseFormatterBinaire& AClasse);
  static String GetExtensionFichier() { return u".vlt"; }

  // The version check, the base's version given to the property parameters, LireBlocs, then
  // TNotifFinLireParametres and the stored base's hook. EExceptionAbandonLecture and the
  // store's exceptions pass as they are; any other failure becomes EExceptionLectureFichier
  // "Erreur lors de la lecture des paramètres de la base: " and its message.
  void LireParametres(IBinaryFormatter* AFormatter) override;
  // Blocks 1 to 20 in the current layout, then "DASTREL" for a teacher-edition base.
  void EcrireParametres(IBinaryFormatter* AFormatter) override;

 protected:
  // Blocks 1 to 20, then "DASTREL" for a teacher-edition base.
  virtual void LireBlocs(IFormatter* AFormatter);
  // Reads the blocks of those names in that order (then "DASTREL" for a teacher edition).
  void LireBlocsDansLOrdre(IFormatter* AFormatter, std::initializer_list<const char16_t*> ANoms);
  TNetDonneeParametresBaseDor* Donnee();
  TNetParametresBase* BlocDastrel();
};

// The main file of this product's bases: it also reads the orders of bases below 20.
class TNetFichierParametresVLT : public TNetFichierParametresDorvan {
  QV_CLASSE(TNetFichierParametresVLT)
 public:
  using TNetFichierParametresDorvan::TNetFichierParametresDorvan;
  static std::unique_ptr<TNetFichierParametres> Fabriquer(TNetBase* ABase, const TClasseFormatterBinaire& AClasse);

 protected:
  // State bit 0 is set while the blocks are read (cleared after unless it was set before).
  void LireBlocs(IFormatter* AFormatter) override;
};

}  // namespace qv
