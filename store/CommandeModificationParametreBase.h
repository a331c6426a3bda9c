// The "MP" modification command: a change of a base parameter object, replayed on the stored
// datum "PARAMBASE" (TNetDonneeParametresBase), which hands it to the parameter object of the
// command's name.
//
// Body, after the common part of the commands (the datum's name, "PARAMBASE"), in every form
// (base file and network):
//   parameters' name   String   the parameter object's stored name
//   operation          Int32    interpreted by the parameter class
//   count              Int32    number N of parameters
//   N x parameter      String   the parameter's name
//                      object   the parameter as EcrireObjet writes it in the elements format:
//                               its meta-information name (String), then its value alone
// The parameters are written in ordinal order of their names, so that the same parameters
// given in any order make the same bytes; readers do not depend on that order.
//
//   "MP", "SITE", operation 5, the Boolean parameter "PF" = true (UTF-8):
//     04 00 00 00 'S' 'I' 'T' 'E' | 05 00 00 00 | 01 00 00 00 |
//     02 00 00 00 'P' 'F' | 11 00 00 00 "TPARAMETREBOOLEEN" | 01
//
// In the base file the command is tagged with its alias meta-information "MP"
// ({D3580BD0-AD6B-4EFC-9406-D80C72135C16}) instead of its class name.
#pragma once

#include "store/CommandeModification.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_RESOURCESTRING(SParametreCommandeIllisible, u"Paramètre %s illisible dans une commande de paramètres de base")

class TCommandeModificationParametreBase : public TCommandeModification {
  QV_CLASSE(TCommandeModificationParametreBase)
 public:
  static constexpr TGUID GuidAlias = GUID("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
  static constexpr const char16_t* NomAlias = u"MP";

  // ANetDonnee: the parameters datum. Each parameter is kept under its own name (a later one
  // replaces an earlier one of the same name); none are skipped.
  explicit TCommandeModificationParametreBase(bool ALiberationAutomatique, TCustomNetDonnee* ANetDonnee = nullptr,
                                              const String& ANomParametres = {}, Integer AOperation = 0,
                                              TTableauOuvert<TRef<ICustomParametre>> AParametres = {});

  // The alias meta-information "MP", found or created in the registry.
  static TRef<IMetaInfo> GetMetaInfoMP();
  // Written in base files under the alias "MP".
  TRef<IMetaInfo> GetMetaInfoAlias() const override { return GetMetaInfoMP(); }

  const String& GetNomParametres() const { return FNomParametres; }
  Integer GetOperation() const { return FOperation; }
  const TDictionnaireParametres& GetParametres() const { return FParametres; }
  // The parameter object of this block in the command's datum deems the operation confidential.
  bool EstReserveeAdministrateurs() const override;

  // The common part, then the body above.
  void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // The common part, then the body; a count that the stream cannot hold, or an object that is
  // not a parameter, raises EExceptionLectureFichier.
  void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // On the network: the order's request and the datum name, then the same body.
  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  void EcrireCorps(IFormatter* AFormatter);
  void LireCorps(IFormatter* AFormatter);

  String FNomParametres;
  Integer FOperation = 0;
  TDictionnaireParametres FParametres;
};

}  // namespace qv
