// The tests' and the benchmark's SCONET staging base: the seven files and the tables in the
// SCONET import's order, read without transfer.
#pragma once

#include <memory>
#include <vector>

#include "imports/national/BaseDbXML.h"
#include "imports/national/sconet/ArticlesDbSconet.h"
#include "imports/national/sconet/FichiersXMLSconet.h"

namespace qv {

// The files in their reading order: document element and file name.
inline constexpr std::pair<const char16_t*, const char*> KFichiersSconet[] = {
    {u"BEE_GEOGRAPHIQUE", "Geographie.xml"}, {u"BEE_ETABLISSEMENTS", "Etablissements.xml"},
    {u"BEE_COMMUN", "Commun.xml"},           {u"BEE_NOMENCLATURES", "Nomenclature.xml"},
    {u"BEE_STRUCTURES", "Structures.xml"},   {u"BEE_ELEVES", "Eleves.xml"},
    {u"BEE_RESPONSABLES", "Responsables.xml"}};

// Declares one staging table. T is the record class and is the only thing that varies from call to
// call; the table class is plain TTableDbXML for each of them. A table that needed its own table
// class could not go through this helper.
template <class T>
inline void TableSconet(TListeDefinitionsTables& AListe, TBaseDbXML& ABase) {
  ABase.AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableDbXML>(), ClasseArticleDbXMLDe<T>());
}

// The SCONET staging base as the import declares its files and tables, reading the files it is
// given (FCheminsDonnes), with its report and without transfer.
class TBaseSconetLecture : public TBaseDbXML {
 public:
  explicit TBaseSconetLecture(const String& ANom = u"TBaseSconetLecture") : TBaseDbXML(ANom) {}
  // The loop keeps the order of the list, which is the order of KFichiersSconet: geography,
  // establishments, common data, nomenclature, structures, pupils, responsibles. Nothing ties the
  // two lists together, so a file added, removed or moved here must be changed there too.
  void DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) override {
    // The braced list has a single deduced element type, so these instantiations of
    // CreerFichierXML must share one signature; a factory with another signature would not compile
    // here.
    for (TypeClasseFichierXML C :
         {&CreerFichierXML<TFichierXMLSconetGeographie>, &CreerFichierXML<TFichierXMLSconetEtablissement>,
          &CreerFichierXML<TFichierXMLSconetCommun>, &CreerFichierXML<TFichierXMLSconetNomenclature>,
          &CreerFichierXML<TFichierXMLSconetStructures>, &CreerFichierXML<TFichierXMLSconetEleve>,
          &CreerFichierXML<TFichierXMLSconetResponsable>})
      AjouterClasseFichier(AListe, C);
  }
  // The tables are declared in the order of these calls, grouped by the file their records are
  // named after. This order is separate from the one in DeclarerFichiers, and the two differ, so
  // neither can be rebuilt by sorting on the other.
  void DeclarerTables(TListeDefinitionsTables& L) override {
    TableSconet<TArticleDbSconetBEEParametres>(L, *this);
    TableSconet<TArticleDbSconetBEEGeoPaysNationalite>(L, *this);
    TableSconet<TArticleDbSconetBEEGeoDepartement>(L, *this);
    TableSconet<TArticleDbSconetBEEGeoCommune>(L, *this);
    TableSconet<TArticleDbSconetBEECommunUAJ>(L, *this);
    TableSconet<TArticleDbSconetBEECommunAnneeScolaire>(L, *this);
    TableSconet<TArticleDbSconetBEECommunPeriodePedagogique>(L, *this);
    TableSconet<TArticleDbSconetBEECommunCalendrierFermeture>(L, *this);
    TableSconet<TArticleDbSconetBEENomencMEF>(L, *this);
    TableSconet<TArticleDbSconetBEENomencMatiere>(L, *this);
    TableSconet<TArticleDbSconetBEENomencProgramme>(L, *this);
    TableSconet<TArticleDbSconetBEENomencOptionObligatoire>(L, *this);
    TableSconet<TArticleDbSconetBEENomencModaliteElection>(L, *this);
    TableSconet<TArticleDbSconetBEENomencRegime>(L, *this);
    TableSconet<TArticleDbSconetBEENomencLienParente>(L, *this);
    TableSconet<TArticleDbSconetBEENomencBourse>(L, *this);
    TableSconet<TArticleDbSconetBEENomencProfession>(L, *this);
    TableSconet<TArticleDbSconetBEENomencSituationEmploi>(L, *this);
    TableSconet<TArticleDbSconetBEENomencPCSSituation>(L, *this);
    TableSconet<TArticleDbSconetBEENomencProvenance>(L, *this);
    TableSconet<TArticleDbSconetBEENomencMotifSortie>(L, *this);
    TableSconet<TArticleDbSconetBEENomencStatutEleve>(L, *this);
    TableSconet<TArticleDbSconetBEENomencContrat>(L, *this);
    TableSconet<TArticleDbSconetBEENomencTypeEtablissement>(L, *this);
    TableSconet<TArticleDbSconetBEEStructDivision>(L, *this);
    TableSconet<TArticleDbSconetBEEStructMEFAppartenace>(L, *this);
    TableSconet<TArticleDbSconetBEEStructGroupe>(L, *this);
    TableSconet<TArticleDbSconetBEEStructDivisionsAppartenance>(L, *this);
    // The establishment tables come after the structure tables here, although the establishments
    // file is declared second, before the common data.
    TableSconet<TArticleDbSconetBEEEtabmtAcademie>(L, *this);
    TableSconet<TArticleDbSconetBEEEtabmtEtablissement>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveAdresse>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveBourse>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveEleve>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveScolariteAnDernier>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveOption>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveOptionEleve>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveStructuresEleve>(L, *this);
    TableSconet<TArticleDbSconetBEEEleveStructures>(L, *this);
    TableSconet<TArticleDbSconetBEERespPersonne>(L, *this);
    TableSconet<TArticleDbSconetBEERespResponsableEleve>(L, *this);
    TableSconet<TArticleDbSconetBEERespAdresse>(L, *this);
  }
  // Turns the traces on before the base class chooses the files, so that the flag already holds
  // during that choice. It stays on afterwards, whatever the result, and the result itself is the
  // base class's own.
  Boolean ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) override {
    FAvecTraces = true;
    return TBaseDbXML::ChoisirFichiers(AFichiers, AChemin);
  }
  // A constant answer: no setting of this class turns the transfer on, only a subclass that
  // overrides this again.
  Boolean AvecTransfert() override { return false; }
};

}  // namespace qv
