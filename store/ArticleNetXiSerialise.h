// The stored form of one article at the moment of a change: the snapshot that an "MA" command
// carries.
//
// Complete form (TFSComplet), little-endian:
//
//   offset  size  field
//        0     1  version       0 (the marker of every complete-form object)
//        1     4  ident         the article's ident (UInt32), 0 when none
//        5     4  record size   the byte size of the stored record type in the layout of the
//                               original build (Int32); ignored when read
//        9     .  stored record the stored table's record, written by its serialiser
#pragma once

#include <memory>

#include "core/serial/ObjetSerialisable.h"
#include "store/NetXi.h"

namespace qv {

// Not self-destroying: its command owns it.
class TArticleNetXiSerialise : public TObjetSerialisable {
  QV_CLASSE(TArticleNetXiSerialise)
 public:
  // ANumero 0, or a number that designates no article, gives ident 0 and an empty record.
  TArticleNetXiSerialise(bool ALiberationAutomatique, TNetXi* ANetXi, Cardinal ANumero);
  // Ident and stored record taken from the given in-memory record.
  TArticleNetXiSerialise(bool ALiberationAutomatique, TNetXi* ANetXi, const void* AEnregistrementXi);
  ~TArticleNetXiSerialise() override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // The complete form of article ANumero of ANetXi as it is now, written straight from the
  // table's record through the stored table's own container (no snapshot object is built).
  // The same bytes as a snapshot of that article serialised; false, writing nothing, when
  // ANumero designates no article.
  static bool EcrireArticle(TNetXi* ANetXi, Cardinal ANumero, IFormatter* AFormatter);
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A complete form read into AConteneur, a container of ANetXi's stored record (the table's
  // own, for one): its ident in AIdent. What Deserialiser reads, without a snapshot object.
  static void LireArticle(TNetXi* ANetXi, IFormatter* AFormatter, Cardinal& AIdent, TConteneurParametre* AConteneur);
  // The same read by AFormatter, a plain binary formatter over AFlux: the head (the marker, the
  // ident and the size: 9 raw bytes) taken where it lies, the record through the formatter.
  static void LireArticleEnMemoire(TNetXi* ANetXi, TMemoryStream& AFlux, IFormatter* AFormatter, Cardinal& AIdent,
                                   TConteneurParametre* AConteneur);
  virtual void EcrireEnregistrement(IFormatter* AFormatter);
  virtual void LireEnregistrement(IFormatter* AFormatter);

  TNetXi* GetNetXi() const { return FNetXi; }
  Cardinal GetIdent() const { return FIdent; }
  TConteneurParametre* GetConteneur() const { return FConteneur.get(); }

 private:
  TNetXi* FNetXi;
  std::unique_ptr<TGestionnaireConteneurs> FGestionnaire;
  std::unique_ptr<TConteneurParametre> FConteneur;
  Cardinal FIdent = 0;
};

}  // namespace qv
