/*
 * Turns ad revenue and purchases into JSON objects for the journal. The fields are named one by
 * one, so a field added to either struct stays out of the journal until it is listed here.
 */
#include "app/stand_ins/reporting_stand_ins.h"

#include "meta/analytics/analytics_json.h"

namespace Kestrava::App {

using Services::AnalyticsJson::SerializePayload;

void AttributionStandIn::LogAdRevenue(const Services::AttributedAdRevenue& revenue) {
    // SerializePayload supplies the JSON object that Record puts into its line unquoted and
    // unescaped.
    _journal.Record("attribution", "ad_revenue",
                    SerializePayload({{"network", revenue.monetizationNetwork},
                                      {"mediation", revenue.mediationNetwork},
                                      {"currency", revenue.currency},
                                      {"revenue", revenue.revenue},
                                      {"parameters", revenue.parameters}}));
}

void SocialStandIn::LogPurchase(const Services::SocialPurchase& purchase) {
    _journal.Record("social", "purchase",
                    SerializePayload({{"amount", purchase.amount},
                                      {"currency", purchase.currency},
                                      {"contentId", purchase.contentId},
                                      {"contentType", purchase.contentType}}));
}

} // namespace Kestrava::App
