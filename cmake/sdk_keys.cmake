# The keys of the outside services. A release build passes its own, such as -DKESTRAVA_ANALYTICS_KEY=...; a key that
# starts with YOUR_ leaves its service off.
# The desktop build, whose services are local stand-ins, switches them all on.
set(KESTRAVA_REWARDED_AD_UNIT "0000000000000001" CACHE STRING "Ad unit of rewarded advertisements")
set(KESTRAVA_INTERSTITIAL_AD_UNIT "0000000000000002" CACHE STRING "Ad unit of interstitial advertisements")
set(KESTRAVA_ANALYTICS_KEY "local" CACHE STRING "Activation key of remote analytics")
set(KESTRAVA_ATTRIBUTION_KEY "local" CACHE STRING "Developer key of install attribution")

foreach(setting REWARDED_AD_UNIT INTERSTITIAL_AD_UNIT ANALYTICS_KEY ATTRIBUTION_KEY)
    set_property(SOURCE core/config/application.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS "KESTRAVA_${setting}=\"${KESTRAVA_${setting}}\"")
endforeach()
