// The stored table of a base kept in one file. Its table header, 8 raw bytes without size
// prefix, little-endian:
//
//   offset  size  field
//        0     4  the table's ident counter (UInt32)
//        4     4  the article count of the body that follows (UInt32)
#pragma once

#include "core/base/ResourceString.h"
#include "store/NetXiTrans.h"

namespace qv {

QV_RESOURCESTRING(SErreurLectureEntete, u"%s : Erreur lecture entête")
QV_RESOURCESTRING(SErreurEcritureEntete, u"%s : Erreur écriture entête")

class TNetXiMonoFichier : public TNetXiTrans {
  QV_CLASSE(TNetXiMonoFichier)
 public:
  using TNetXiTrans::TNetXiTrans;

  // A short read raises "%s : Erreur lecture entête" (EExceptionLectureStream); the ident
  // counter goes to the table, the count is kept.
  virtual void LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur);
  // A failed write raises "%s : Erreur écriture entête" (EExceptionEcritureFichier).
  virtual void EcrireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur);

  void DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override { LireEntete(AFormatter, AErreur); }
  void SerialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override { EcrireEntete(AFormatter, AErreur); }
};

}  // namespace qv
