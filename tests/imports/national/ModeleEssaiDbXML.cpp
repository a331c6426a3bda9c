/*
 * Holds in one source file the class definitions of the shared test model, each with its parent,
 * so several tests can include its header.
 */
#include "tests/imports/national/ModeleEssaiDbXML.h"

namespace qv {
namespace essai_dbxml {

QV_DEFINIR_CLASSE(TArticleEssaiEleve, TArticleDbXML)
QV_DEFINIR_CLASSE(TArticleEssaiOption, TArticleDbXML)
QV_DEFINIR_CLASSE(TArticleEssaiParametre, TArticleDbXML)
QV_DEFINIR_CLASSE(TArticleEssaiAbsent, TArticleDbXML)
QV_DEFINIR_CLASSE(TArticleEssaiBloquant, TArticleDbXML)
QV_DEFINIR_CLASSE(TTableEssai, TTableDbXML)
QV_DEFINIR_CLASSE(TTableEssaiAutre, TTableEssai)

}  // namespace essai_dbxml
}  // namespace qv
