// The older format of the users-base file, read only. The file has no header: it holds four
// sections, read in this order into the profiles, the users, the groups and the assignments
// (the DozeZod accounts stay empty). Each section is
//
//   version u32, count i32, the table's ident counter u32, count records of the version's fixed
//   size, end mark u32
//
// Integers are little-endian. Versions, record sizes and end marks:
//
//   profiles      1: 372  2: 420  3: 448  4: 456  5: 808              end mark 555
//   users         1: 80   2 and 7: 112  9: 91  10: 168                end mark 666
//   groups        1 to 6: 72  7: 76  8 and 9: 75  10: 108             end mark 666
//   assignments   any version: 16                                     end mark 555
//
// When the profiles are of version 5, users and groups of version 9 are of version 10. The
// offsets of the fields in each record are in the source file, beside the code that reads them.
// A count that the rest of the file cannot hold is refused before anything is read. The base
// read this way is of version 1.0.0.0 and of product 5 (a users base).
#pragma once

#include "core/base/ResourceString.h"
#include "store/NetFormatter.h"

namespace qv {

QV_RESOURCESTRING(SVersionProfilServeurInconnue, u"Version ProfilServeur inconnue")
QV_RESOURCESTRING(SVersionUtilisateursInconnue, u"Version Utilisateurs inconnue")
QV_RESOURCESTRING(SVersionGroupeUtilisateursInconnue, u"Version groupe utilisateurs inconnue")
QV_RESOURCESTRING(SProblemeLectureProfilsServeur, u"Un problème est survenu lors de la lecture des profils serveur !")
QV_RESOURCESTRING(SProblemeLectureUtilisateurs, u"Un problème est survenu lors de la lecture des utilisateurs !")
QV_RESOURCESTRING(SProblemeLectureGroupesUtilisateurs, u"Problème de lecture des groupes utilisateurs")
QV_RESOURCESTRING(SProblemeLectureAffectationUtilisateur, u"Problème de lecture de l'affectation utilisateur")
QV_RESOURCESTRING(SNombreEnregistrementsAnciensImpossible,
                  u"%s : %d enregistrements de %d octets annoncés, il reste %d octets dans le fichier")

class TClasseNetFormatterBaseUtilisateursAncienne : public TClasseNetFormatter {
 public:
  static const TClasseNetFormatterBaseUtilisateursAncienne& Instance();

  String NomClasse() const override { return u"TNetFormatterBaseUtilisateursAncienne"; }
  // Every file that does not begin with the current format's signature.
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_BASEUTILISATEUR; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
};

class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter {
  QV_CLASSE(TNetFormatterBaseUtilisateursAncienne)
 public:
  using TNetFormatter::TNetFormatter;

  // The whole file, into the tables of the stored users base the file belongs to. An unknown
  // version, a wrong end mark or a section cut short raises an Exception with the section's
  // message.
  void LireEntete(TRef<IErreur>& AErreur) override;
  // 1.0.0.0, product 5.
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;
};

}  // namespace qv
