#include "school/stored/assessment/NetTableDor_NoteExamen.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(NOTEEXAMEN, &TInstanciateurNoteExamen::Instancier)

}  // namespace qv
