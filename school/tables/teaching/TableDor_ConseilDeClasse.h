// The class councils. The record, the councils by session, the unique course and the session's
// councils with the extracted ones first come from TableDor_ConseilDeClasse.schema; here: a new
// council's defaults and the lookups by session.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.schema.h"

namespace qv {

// The system colour of button faces, a new council's colour.
inline constexpr Cardinal cCouleurConseilParDefaut = 0xFF00000F;

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
  QV_CLASSE(TXiConseilDeClasse)
 public:
  using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;

  // Extracted, in the button faces' colour.
  void InitialiserContenu(TypeConseilDeClasse& AConseil) override;

  // The session's councils, the extracted ones first, each group in article order.
  TCardinalDynArray GetListeConseilsDeSession(Cardinal ASession) const;
  // 0 for a missing council.
  Cardinal GetNumeroSessionDeConseil(Cardinal AConseil) const;
};

}  // namespace qv
