// The running application's information as the school base reads it: the generic extension
// and this product's one, each nil when the application has not published it.
#pragma once

#include "core/config/I_InformationApplication.h"
#include "core/objets/DictionnaireExtensions.h"

namespace qv {

inline TRef<IInformationApplication> GetInformationApplicationGenerale() {
  return Supports<IInformationApplication>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
}
inline TRef<IInformationApplicationVT> GetInformationApplicationVT() {
  return Supports<IInformationApplicationVT>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplicationVT::IID));
}

}  // namespace qv
